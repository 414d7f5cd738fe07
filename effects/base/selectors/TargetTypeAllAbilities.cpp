#include "effects/base/selectors/TargetTypeAllAbilities.h"

#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"

namespace game
{

TargetTypeAllAbilities::TargetTypeAllAbilities() = default;

TargetTypeAllAbilities::~TargetTypeAllAbilities() = default;

Effect::TileList TargetTypeAllAbilities::ValidTargets() const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const Board* board = dungeon != nullptr ? dungeon->Board.get() : nullptr;
    if (board == nullptr)
    {
        return {};
    }
    TileList targets;
    for (const auto& tile : board->SafeNonNullTiles())
    {
        if (tile->AsAbility() != nullptr && tile->CanBeTargeted())
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

} // namespace game
