#include "effects/base/selectors/TargetTypeWeapons.h"

#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Item.h"
#include "model/Tile.h"

namespace game
{

TargetTypeWeapons::TargetTypeWeapons() = default;

TargetTypeWeapons::~TargetTypeWeapons() = default;

Effect::TileList TargetTypeWeapons::ValidTargets() const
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
        if (tile->AsItem() != nullptr && tile->AsItem()->ItemType == ItemType::Attack)
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

} // namespace game
