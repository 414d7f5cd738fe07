#include "effects/base/providers/StringLiteral.h"

#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

StringLiteral::StringLiteral() = default;

StringLiteral::StringLiteral(std::string value) : _value(std::move(value)) {}

StringLiteral::~StringLiteral() = default;

void StringLiteral::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("_value", _value);
}

std::string StringLiteral::Value() const
{
    return _value;
}

} // namespace game
