#include "effects/items/damage/AddDamageToAttack.h"

#include "engine/json/ObjectMapping.h"

#include <string>

namespace game
{

AddDamageToAttack::AddDamageToAttack() = default;

AddDamageToAttack::AddDamageToAttack(int amount) : _addDamageToAttack(amount) {}

AddDamageToAttack::~AddDamageToAttack() = default;

void AddDamageToAttack::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_addDamageToAttack", _addDamageToAttack);
}

int AddDamageToAttack::DamageAmount() const
{
    return _addDamageToAttack;
}

std::string AddDamageToAttack::PrimaryAttributeString() const
{
    return "+" + std::to_string(_addDamageToAttack);
}

} // namespace game
