#pragma once

#include "effects/items/recharge/RechargeCounter.h"
#include "effects/base/Effect.h"

#include <string>

namespace game
{

// Recharges its tile after a number of minion deaths following its use. The count starts
// over at each use, not at the recharge.
class RechargeWhenMinionDies final : public Effect
{
public:
    RechargeWhenMinionDies();
    explicit RechargeWhenMinionDies(int target);
    ~RechargeWhenMinionDies() override;

    void Describe(engine::ObjectMapper& mapper);
    bool CanThisTileActivate(game::Tile* tile) const override;
    int GetRechargeCounter() const override;
    void Recharge() override;
    std::string GetCantActivateReason() const override;
    void Apply() override;
    void OnMinionDied(Minion* minion) override;

    bool IsUsable() const { return _counter.isUsable; }

private:
    std::string ReasonText() const;

    RechargeCounter _counter;
};

} // namespace game
