#include "effects/items/status/BaseAdjustPoison.h"

#include "engine/json/ObjectMapping.h"

#include <algorithm>

namespace game
{

BaseAdjustPoison::BaseAdjustPoison() = default;

BaseAdjustPoison::BaseAdjustPoison(int amount) : _adjustPoisonAmount(amount) {}

BaseAdjustPoison::~BaseAdjustPoison() = default;

void BaseAdjustPoison::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_adjustPoisonAmount", _adjustPoisonAmount);
}

int BaseAdjustPoison::AdjustPoisonDamage(int amount, Unit* /*unit*/) const
{
    return std::max(0, amount + _adjustPoisonAmount);
}

} // namespace game
