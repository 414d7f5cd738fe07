#include "effects/items/damage/ApplyDamageTo.h"

#include "effects/base/providers/SavedProviderField.h"
#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/DamageType.h"
#include "model/Unit.h"
#include "tasks/DealDamageTask.h"

#include <utility>

namespace game
{

ApplyDamageTo::ApplyDamageTo() = default;

ApplyDamageTo::ApplyDamageTo(std::shared_ptr<IProvidesValue<Unit*>> target, int damage)
    : Target(std::move(target)), Damage(actions::Constant(damage))
{
}

ApplyDamageTo::~ApplyDamageTo() = default;

void ApplyDamageTo::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("Damage", Damage);
    DescribeSavedProvider(mapper, "Target", Target, "ApplyDamageTo");
}

void ApplyDamageTo::Apply()
{
    Unit* unit = Target != nullptr ? Target->Value() : nullptr;
    if (unit == nullptr)
    {
        return;
    }
    DealDamageTask::Execute(unit, nullptr, actions::ValueOr(Damage, 0), false, DamageType::Physical,
                            true);
}

} // namespace game
