#include "effects/base/triggers/WhenTransform.h"

#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

WhenTransform::WhenTransform() = default;

WhenTransform::WhenTransform(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenTransform::WhenTransform(std::string formId, std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect)), _formId(std::move(formId))
{
}

WhenTransform::~WhenTransform() = default;

void WhenTransform::Describe(engine::ObjectMapper& mapper)
{
    TriggerEffect::Describe(mapper);
    mapper.Field("_formId", _formId);
}

void WhenTransform::OnTransformed(Provider* /*context*/, const std::string& formId)
{
    if (_formId.empty() || _formId == formId)
    {
        FirePlain();
    }
}

} // namespace game
