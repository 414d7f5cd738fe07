#pragma once

#include "effects/items/recharge/RechargeCounterEffect.h"

#include <string>

namespace game
{

// Recharges its tile after a number of minion deaths following its use. The count starts
// over at each use, not at the recharge.
class RechargeWhenMinionDies final : public RechargeCounterEffect
{
public:
    RechargeWhenMinionDies();
    explicit RechargeWhenMinionDies(int target);
    ~RechargeWhenMinionDies() override;

    void Apply() override;
    void OnMinionDied(Minion* minion) override;

protected:
    std::string ReasonText() const override;
};

} // namespace game
