#include "effects/base/conditions/IfInBattle.h"

#include "core/Provider.h"
#include "effects/base/EffectContext.h"

#include <utility>

namespace game
{

IfInBattle::IfInBattle() = default;

IfInBattle::IfInBattle(std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect))
{
}

IfInBattle::~IfInBattle() = default;

bool IfInBattle::IsConditionMet() const
{
    const Provider* provider = ProviderOf(GetTile());
    return provider != nullptr && provider->Battle() != nullptr;
}

} // namespace game
