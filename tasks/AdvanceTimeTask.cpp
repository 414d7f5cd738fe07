#include "tasks/AdvanceTimeTask.h"

#include "model/Belt.h"
#include "model/Tile.h"

namespace game
{

AdvanceTimeTask::AdvanceTimeTask(Belt* belt, Board* board, Hero* hero)
    : _belt(belt), _board(board), _hero(hero)
{
}

void AdvanceTimeTask::Play()
{
    Execute(_board, _hero, _belt);
    NotifyCompletion();
}

void AdvanceTimeTask::Execute(Board* /*board*/, Hero* /*hero*/, Belt* belt)
{
    if (belt == nullptr)
    {
        return;
    }
    for (const auto& tile : belt->SafeNonNullTiles())
    {
        tile->OnTimeAdvanced();
    }
}

} // namespace game
