#pragma once

#include "model/Effect.h"

namespace game
{

// A harder level's rule: every gem price in the shop is higher.
class ModifyShopCost final : public Effect
{
public:
    ModifyShopCost();
    explicit ModifyShopCost(int amountToIncrease);
    ~ModifyShopCost() override;

    void Describe(engine::ObjectMapper& mapper);

private:
    int _amountToIncrease = 0;
};

} // namespace game
