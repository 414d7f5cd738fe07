#include "effects/base/conditions/IfCharged.h"

#include "model/Tile.h"

#include <algorithm>
#include <utility>

namespace game
{

IfCharged::IfCharged() = default;

IfCharged::IfCharged(std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect))
{
}

IfCharged::~IfCharged() = default;

bool IfCharged::IsConditionMet() const
{
    const game::Tile* tile = GetTile();
    if (tile == nullptr || tile->AsAbility() == nullptr)
    {
        return false;
    }
    int greatest = 0;
    for (const auto& effect : tile->EffectsReadOnly())
    {
        greatest = std::max(greatest, effect->GetRechargeCounter());
    }
    return greatest == 0;
}

} // namespace game
