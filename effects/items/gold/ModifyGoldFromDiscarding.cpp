#include "effects/items/gold/ModifyGoldFromDiscarding.h"

#include "engine/json/ObjectMapping.h"

namespace game
{

ModifyGoldFromDiscarding::ModifyGoldFromDiscarding() = default;

ModifyGoldFromDiscarding::ModifyGoldFromDiscarding(int amount) : _amount(amount) {}

ModifyGoldFromDiscarding::~ModifyGoldFromDiscarding() = default;

void ModifyGoldFromDiscarding::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_amount", _amount);
}

int ModifyGoldFromDiscarding::AdjustGoldFromDiscarding(int gold) const
{
    return gold + _amount;
}

} // namespace game
