#include "tasks/ShowValidTargetsTask.h"

#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/SelectionPresenter.h"

#include <algorithm>

namespace game
{

ShowValidTargetsTask::ShowValidTargetsTask(std::vector<std::shared_ptr<Tile>> tiles, Board* board)
    : _board(board), _tiles(std::move(tiles))
{
}

void ShowValidTargetsTask::Play()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    Execute(_tiles, dungeon != nullptr && dungeon->Board.get() == _board ? _board : nullptr);
    NotifyCompletion();
}

void ShowValidTargetsTask::Execute(const std::vector<std::shared_ptr<Tile>>& tiles, Board* board)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (board == nullptr || (dungeon != nullptr && dungeon->Battle != nullptr))
    {
        return;
    }
    SelectionPresenter& views = SelectionPresenter::Get();
    for (const auto& cell : board->SafeNonNullTiles())
    {
        if (std::find(tiles.begin(), tiles.end(), cell) != tiles.end())
        {
            views.FinishTweens(*cell);
            views.HighlightTile(*cell);
        }
    }
}

} // namespace game
