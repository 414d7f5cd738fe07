#include "effects/base/selectors/TargetTypeEnemiesNotInTopRow.h"

#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"

#include <algorithm>

namespace game
{

TargetTypeEnemiesNotInTopRow::TargetTypeEnemiesNotInTopRow() = default;

TargetTypeEnemiesNotInTopRow::~TargetTypeEnemiesNotInTopRow() = default;

Effect::TileList TargetTypeEnemiesNotInTopRow::ValidTargets() const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const Board* board = dungeon != nullptr ? dungeon->Board.get() : nullptr;
    if (board == nullptr)
    {
        return {};
    }
    const auto top = board->TopRow();
    const auto isInTopRow = [&top](const std::shared_ptr<game::Tile>& tile)
    { return std::find(top.begin(), top.end(), tile) != top.end(); };
    TileList targets;
    for (const auto& tile : board->SafeNonNullTiles())
    {
        if (tile->AsMonster() != nullptr && !isInTopRow(tile))
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

bool TargetTypeEnemiesNotInTopRow::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return !ValidTargets().empty();
}

std::string TargetTypeEnemiesNotInTopRow::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS;
}

} // namespace game
