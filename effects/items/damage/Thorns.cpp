#include "effects/items/damage/Thorns.h"

#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

Thorns::Thorns() = default;

Thorns::Thorns(int amount) : _value(actions::Constant(amount)) {}

Thorns::Thorns(std::shared_ptr<IProvidesValue<int>> value) : _value(std::move(value)) {}

Thorns::~Thorns() = default;

void Thorns::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_value", _value);
}

int Thorns::GetThornsAmount() const
{
    return actions::ValueOr(_value, 0);
}

} // namespace game
