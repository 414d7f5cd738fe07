#include "effects/items/attack/PassiveBaseAttackIncrease.h"

#include "engine/json/ObjectMapping.h"

#include <string>

namespace game
{

PassiveBaseAttackIncrease::PassiveBaseAttackIncrease() = default;

PassiveBaseAttackIncrease::PassiveBaseAttackIncrease(int amount) : _attackIncrease(amount) {}

PassiveBaseAttackIncrease::~PassiveBaseAttackIncrease() = default;

void PassiveBaseAttackIncrease::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_attackIncrease", _attackIncrease);
}

int PassiveBaseAttackIncrease::ModifyAttackPassively(int attack) const
{
    return attack + _attackIncrease;
}

} // namespace game
