#include "effects/items/damage/AddPassiveDamage.h"

#include "engine/json/ObjectMapping.h"

#include <string>

namespace game
{

AddPassiveDamage::AddPassiveDamage() = default;

AddPassiveDamage::AddPassiveDamage(int amount) : _amount(amount) {}

AddPassiveDamage::~AddPassiveDamage() = default;

void AddPassiveDamage::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_amount", _amount);
}

int AddPassiveDamage::PassiveDamageAmount() const
{
    return _amount;
}

} // namespace game
