#include "effects/base/providers/Multiplier.h"

#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

Multiplier::Multiplier() = default;

Multiplier::Multiplier(int multiplier, std::shared_ptr<IProvidesValue<int>> valueToMultiply)
    : _multiplier(multiplier), _valueToMultiply(std::move(valueToMultiply))
{
}

Multiplier::~Multiplier() = default;

void Multiplier::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("_multiplier", _multiplier);
    mapper.Field("_valueToMultiply", _valueToMultiply);
}

int Multiplier::Value() const
{
    return _valueToMultiply != nullptr ? _valueToMultiply->Value() * _multiplier : 0;
}

} // namespace game
