#include "effects/base/conditions/WhenHeroFullHealth.h"

#include "core/Provider.h"
#include "core/Stat.h"
#include "effects/base/EffectContext.h"
#include "model/Hero.h"

#include <utility>

namespace game
{

WhenHeroFullHealth::WhenHeroFullHealth() = default;

WhenHeroFullHealth::WhenHeroFullHealth(std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect))
{
}

WhenHeroFullHealth::~WhenHeroFullHealth() = default;

bool WhenHeroFullHealth::IsConditionMet() const
{
    const Provider* provider = ProviderOf(GetTile());
    const Hero* hero = provider != nullptr ? provider->GetHero() : nullptr;
    return hero != nullptr && hero->GetHp() != nullptr && hero->GetHp()->IsMax();
}

} // namespace game
