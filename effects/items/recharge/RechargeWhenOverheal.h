#pragma once

#include "effects/items/recharge/RechargeCounterEffect.h"

#include <string>

namespace game
{

// Recharges its tile after the hero has been healed above his maximum a number of times. Overheals
// count while the tile is usable too, up to the target, so a tile exhausted after enough of them
// recharges at the next one.
class RechargeWhenOverheal final : public RechargeCounterEffect
{
public:
    RechargeWhenOverheal();
    explicit RechargeWhenOverheal(int target);
    ~RechargeWhenOverheal() override;

    void OnExhausted() override;
    void Uncharge() override;
    void OnOverheal(Provider* context, int overhealAmount) override;

protected:
    std::string ReasonText() const override;
};

} // namespace game
