#include "effects/items/board/RemoveTarget.h"

#include "effects/items/board/BoardActionSupport.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "tasks/RemoveTileFromBoardTask.h"

#include <optional>
#include <string>

namespace game
{

RemoveTarget::RemoveTarget() = default;

RemoveTarget::~RemoveTarget() = default;

bool RemoveTarget::Apply(game::Tile* target)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    Board* board = dungeon != nullptr ? dungeon->Board.get() : nullptr;
    const int cell = boardactions::CellOf(target, board);
    // A target that has already left the board is not removed a second time from a cell that
    // may hold another tile by now.
    if (cell < 0)
    {
        return false;
    }
    RemoveTileFromBoardTask::Execute(cell, board, true, true, nullptr, std::nullopt);
    return true;
}

} // namespace game
