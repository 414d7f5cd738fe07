#include "effects/base/triggers/WhenHeroBeganAttack.h"

#include "effects/base/EffectContext.h"
#include "model/Monster.h"

#include <utility>

namespace game
{

WhenHeroBeganAttack::WhenHeroBeganAttack() = default;

WhenHeroBeganAttack::WhenHeroBeganAttack(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenHeroBeganAttack::~WhenHeroBeganAttack() = default;

void WhenHeroBeganAttack::OnHeroBeganAttack(Provider* provider)
{
    Fire(BattleMonsterOf(provider));
}

} // namespace game
