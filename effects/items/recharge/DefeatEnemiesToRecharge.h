#pragma once

#include "effects/items/recharge/RechargeCounterEffect.h"

#include <string>

namespace game
{

// Recharges its tile after a number of monster deaths following its use; the tile stays
// selected when used.
class DefeatEnemiesToRecharge final : public RechargeCounterEffect
{
public:
    DefeatEnemiesToRecharge();
    explicit DefeatEnemiesToRecharge(int target);
    ~DefeatEnemiesToRecharge() override;

    void Apply() override;
    void Uncharge() override;
    void OnMonsterDeath(Monster* monster) override;

protected:
    std::string ReasonText() const override;
};

} // namespace game
