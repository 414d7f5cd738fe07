#include "effects/base/composites/ApplyMultiple.h"

#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

ApplyMultiple::ApplyMultiple() = default;

ApplyMultiple::ApplyMultiple(std::shared_ptr<Effect> triggerEffect,
                             std::shared_ptr<IProvidesValue<int>> timesProvider)
    : TriggerEffect(std::move(triggerEffect)), TimesProvider(std::move(timesProvider))
{
}

ApplyMultiple::~ApplyMultiple() = default;

void ApplyMultiple::Describe(engine::ObjectMapper& mapper)
{
    TriggerEffect::Describe(mapper);
    mapper.Field("TimesProvider", TimesProvider);
}

void ApplyMultiple::Apply()
{
    if (!GiveChildTile() || TimesProvider == nullptr)
    {
        return;
    }
    for (int pass = 0; pass < TimesProvider->Value(); ++pass)
    {
        OnTriggerEffect->Apply();
    }
}

} // namespace game
