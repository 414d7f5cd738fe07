#include "effects/base/triggers/WhenFirstAttack.h"

#include "effects/base/EffectContext.h"
#include "effects/base/IRequiresTarget.h"
#include "engine/json/ObjectMapping.h"
#include "model/Monster.h"

#include <utility>

namespace game
{

WhenFirstAttack::WhenFirstAttack() = default;

WhenFirstAttack::WhenFirstAttack(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenFirstAttack::~WhenFirstAttack() = default;

void WhenFirstAttack::Describe(engine::ObjectMapper& mapper)
{
    TriggerEffect::Describe(mapper);
    mapper.Field("_isFirstAttack", _isFirstAttack);
}

void WhenFirstAttack::OnBattleBegin()
{
    _isFirstAttack = true;
}

void WhenFirstAttack::OnHeroFinishedAttack()
{
    if (OnTriggerEffect == nullptr || IsActiveUnitAMinion())
    {
        return;
    }
    if (_isFirstAttack)
    {
        GiveChildTile();
        if (IRequiresTarget* targeted = OnTriggerEffect->AsRequiresTarget())
        {
            // TODO: the shadow particles show at the monster once the visual effects exist.
            targeted->Apply(BattleMonsterOf(ProviderOf(GetTile())));
        }
        else
        {
            OnTriggerEffect->Apply();
        }
    }
    _isFirstAttack = false;
}

} // namespace game
