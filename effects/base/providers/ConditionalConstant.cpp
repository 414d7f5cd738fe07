#include "effects/base/providers/ConditionalConstant.h"

#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

ConditionalConstant::ConditionalConstant() = default;

ConditionalConstant::ConditionalConstant(int defaultValue, int conditionalValue,
                                         std::shared_ptr<IProvidesValue<bool>> comparison)
    : _defaultValue(defaultValue), _conditionalValue(conditionalValue),
      _comparison(std::move(comparison))
{
}

ConditionalConstant::~ConditionalConstant() = default;

void ConditionalConstant::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("_defaultValue", _defaultValue);
    mapper.Field("_conditionalValue", _conditionalValue);
    mapper.Field("_comparison", _comparison);
}

int ConditionalConstant::Value() const
{
    return _comparison != nullptr && _comparison->Value() ? _conditionalValue : _defaultValue;
}

} // namespace game
