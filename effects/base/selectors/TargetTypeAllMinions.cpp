#include "effects/base/selectors/TargetTypeAllMinions.h"

#include "effects/base/EffectContext.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Minion.h"
#include "model/Tile.h"

namespace game
{

TargetTypeAllMinions::TargetTypeAllMinions() = default;

TargetTypeAllMinions::~TargetTypeAllMinions() = default;

Effect::TileList TargetTypeAllMinions::ValidTargets() const
{
    const Belt* belt = BeltOf(GetTile());
    if (belt == nullptr)
    {
        return {};
    }
    TileList targets;
    for (const auto& tile : belt->SafeNonNullTiles())
    {
        if (tile->AsMinion() != nullptr)
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

} // namespace game
