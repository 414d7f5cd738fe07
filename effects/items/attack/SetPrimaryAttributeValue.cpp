#include "effects/items/attack/SetPrimaryAttributeValue.h"

#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

SetPrimaryAttributeValue::SetPrimaryAttributeValue() = default;

SetPrimaryAttributeValue::SetPrimaryAttributeValue(int value) : Provider(actions::Constant(value))
{
}

SetPrimaryAttributeValue::SetPrimaryAttributeValue(int value, std::string prefix)
    : Provider(actions::Constant(value)), Prefix(std::move(prefix))
{
}

SetPrimaryAttributeValue::SetPrimaryAttributeValue(std::shared_ptr<IProvidesValue<int>> provider,
                                                   std::string prefix)
    : Provider(std::move(provider)), Prefix(std::move(prefix))
{
}

SetPrimaryAttributeValue::~SetPrimaryAttributeValue() = default;

void SetPrimaryAttributeValue::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("Provider", Provider);
    mapper.Field("Prefix", Prefix);
}

std::string SetPrimaryAttributeValue::PrimaryAttributeString() const
{
    if (Provider == nullptr)
    {
        return "X";
    }
    return Prefix + std::to_string(Provider->Value());
}

} // namespace game
