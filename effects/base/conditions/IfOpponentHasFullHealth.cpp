#include "effects/base/conditions/IfOpponentHasFullHealth.h"

#include "core/Stat.h"
#include "effects/base/EffectContext.h"
#include "engine/json/ObjectMapping.h"
#include "model/Monster.h"

#include <utility>

namespace game
{

IfOpponentHasFullHealth::IfOpponentHasFullHealth() = default;

IfOpponentHasFullHealth::IfOpponentHasFullHealth(std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect))
{
}

IfOpponentHasFullHealth::~IfOpponentHasFullHealth() = default;

void IfOpponentHasFullHealth::Describe(engine::ObjectMapper& mapper)
{
    TriggerEffect::Describe(mapper);
    mapper.Field("_isConditionMet", _isConditionMet);
}

bool IfOpponentHasFullHealth::IsConditionMet() const
{
    return _isConditionMet || IsOpponentUnhurt();
}

void IfOpponentHasFullHealth::OnHeroBeganAttack(Provider* /*provider*/)
{
    _isConditionMet = false;
    _isConditionMet = IsOpponentUnhurt();
}

void IfOpponentHasFullHealth::OnAfterAttackPhase()
{
    _isConditionMet = false;
}

bool IfOpponentHasFullHealth::IsOpponentUnhurt() const
{
    const Monster* monster = BattleMonsterOf(ProviderOf(GetTile()));
    return monster != nullptr && monster->GetHp() != nullptr && monster->GetHp()->IsMax();
}

} // namespace game
