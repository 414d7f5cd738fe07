#include "effects/base/selectors/TargetTypeCompanions.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "model/Tile.h"

#include <algorithm>

namespace game
{

TargetTypeCompanions::TargetTypeCompanions() = default;

TargetTypeCompanions::~TargetTypeCompanions() = default;

Effect::TileList TargetTypeCompanions::ValidTargets() const
{
    return selection::InBeltWhere(GetTile(), &TargetTypeCompanions::HasCompanionEffect);
}

bool TargetTypeCompanions::HasCompanionEffect(const game::Tile& tile)
{
    const auto& effects = tile.EffectsReadOnly();
    return std::any_of(effects.begin(), effects.end(),
                       [](const auto& effect) { return effect->IsCompanionEffect(); });
}

} // namespace game
