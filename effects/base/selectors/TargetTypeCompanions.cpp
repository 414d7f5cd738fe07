#include "effects/base/selectors/TargetTypeCompanions.h"

#include "effects/base/EffectContext.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"

#include <algorithm>

namespace game
{

TargetTypeCompanions::TargetTypeCompanions() = default;

TargetTypeCompanions::~TargetTypeCompanions() = default;

Effect::TileList TargetTypeCompanions::ValidTargets() const
{
    const Belt* belt = BeltOf(GetTile());
    if (belt == nullptr)
    {
        return {};
    }
    TileList targets;
    for (const auto& tile : belt->SafeNonNullTiles())
    {
        if (HasCompanionEffect(*tile))
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

bool TargetTypeCompanions::HasCompanionEffect(const game::Tile& tile)
{
    const auto& effects = tile.EffectsReadOnly();
    return std::any_of(effects.begin(), effects.end(),
                       [](const auto& effect) { return effect->IsCompanionEffect(); });
}

} // namespace game
