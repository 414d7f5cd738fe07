#include "effects/items/minions/MinionAttackModifier.h"

#include "engine/json/ObjectMapping.h"

#include <string>

namespace game
{

MinionAttackModifier::MinionAttackModifier() = default;

MinionAttackModifier::MinionAttackModifier(int amount) : _attackModifier(amount) {}

MinionAttackModifier::~MinionAttackModifier() = default;

void MinionAttackModifier::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_attackModifier", _attackModifier);
}

int MinionAttackModifier::MinionAttackAmount() const
{
    return _attackModifier;
}

} // namespace game
