#include "effects/items/attack/BaseAttackModifier.h"

#include "engine/json/ObjectMapping.h"

#include <string>

namespace game
{

BaseAttackModifier::BaseAttackModifier() = default;

BaseAttackModifier::BaseAttackModifier(int amount) : _modifier(amount) {}

BaseAttackModifier::~BaseAttackModifier() = default;

void BaseAttackModifier::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_modifier", _modifier);
}

int BaseAttackModifier::DamageAmount() const
{
    return _modifier;
}

} // namespace game
