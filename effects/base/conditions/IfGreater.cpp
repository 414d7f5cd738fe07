#include "effects/base/conditions/IfGreater.h"

#include "effects/base/providers/ConstantSupplier.h"
#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

IfGreater::IfGreater() = default;

IfGreater::IfGreater(std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect))
{
}

IfGreater::IfGreater(std::shared_ptr<IProvidesValue<int>> a, int b,
                     std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect)), _a(std::move(a)),
      _b(std::make_shared<ValueProvider::ConstantSupplier>(b))
{
}

IfGreater::~IfGreater() = default;

void IfGreater::Describe(engine::ObjectMapper& mapper)
{
    TriggerEffect::Describe(mapper);
    mapper.Field("_a", _a);
    mapper.Field("_b", _b);
}

bool IfGreater::IsConditionMet() const
{
    if (_a == nullptr || _b == nullptr)
    {
        return false;
    }
    const int a = _a->Value();
    return a > _b->Value();
}

} // namespace game
