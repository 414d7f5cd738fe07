#include "effects/items/damage/SelfDamage.h"

#include "audio/Sounds.h"
#include "effects/base/EffectContext.h"
#include "engine/json/ObjectMapping.h"
#include "model/DamageType.h"
#include "model/Unit.h"
#include "presenters/ActionViews.h"
#include "rules/ActiveHeroManager.h"
#include "tasks/DealDamageTask.h"

namespace game
{

SelfDamage::SelfDamage() = default;

SelfDamage::SelfDamage(int selfDamageAmount) : _selfDamageAmount(selfDamageAmount) {}

SelfDamage::~SelfDamage() = default;

void SelfDamage::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_selfDamageAmount", _selfDamageAmount);
}

void SelfDamage::Apply()
{
    Apply(ProviderOf(GetTile()));
}

void SelfDamage::Apply(Provider* /*provider*/)
{
    // The unit fighting now pays, which is a minion's fighting copy while one stands in.
    Unit* unit = ActiveHeroManager::Instance().ActiveUnit;
    ActionViews::Get().PlaySound(Sounds::COMBAT_SELF_DAMAGE);
    if (unit == nullptr)
    {
        return;
    }
    DealDamageTask::Execute(unit, nullptr, _selfDamageAmount, true, DamageType::Physical, true);
}

} // namespace game
