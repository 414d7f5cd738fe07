#include "effects/abilities/prestige/ModifyShopCost.h"

#include "engine/json/ObjectMapping.h"

namespace game
{

ModifyShopCost::ModifyShopCost()
{
    ModifyShopCostFunc = [this](int cost) { return cost + _amountToIncrease; };
}

ModifyShopCost::ModifyShopCost(int amountToIncrease) : ModifyShopCost()
{
    _amountToIncrease = amountToIncrease;
}

ModifyShopCost::~ModifyShopCost() = default;

void ModifyShopCost::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_amountToIncrease", _amountToIncrease);
}

} // namespace game
