#include "effects/base/triggers/WhenHeroAttacked.h"

#include <utility>

namespace game
{

WhenHeroAttacked::WhenHeroAttacked() = default;

WhenHeroAttacked::WhenHeroAttacked(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenHeroAttacked::~WhenHeroAttacked() = default;

void WhenHeroAttacked::OnHeroFinishedAttack()
{
    if (GiveChildTile())
    {
        OnTriggerEffect->Apply();
        OnTriggerEffect->OnHeroFinishedAttack();
    }
}

} // namespace game
