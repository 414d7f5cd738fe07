#pragma once

#include "effects/items/recharge/RechargeCounterEffect.h"

#include <string>

namespace game
{

// Recharges its tile after a number of other abilities of the belt have been used; its own
// use does not count, and the tile stays selected when used.
class UseAbilitiesToRecharge final : public RechargeCounterEffect
{
public:
    UseAbilitiesToRecharge();
    explicit UseAbilitiesToRecharge(int target);
    ~UseAbilitiesToRecharge() override;

    void Apply() override;
    void Uncharge() override;
    void OnAbilityUsed(Ability* ability) override;

protected:
    std::string ReasonText() const override;
};

} // namespace game
