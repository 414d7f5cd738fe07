#pragma once

#include "effects/items/recharge/RechargeCounter.h"
#include "effects/base/Effect.h"

#include <string>

namespace game
{

// Recharges its tile after a number of monster deaths following its use; the tile stays
// selected when used.
class DefeatEnemiesToRecharge final : public Effect
{
public:
    DefeatEnemiesToRecharge();
    explicit DefeatEnemiesToRecharge(int target);
    ~DefeatEnemiesToRecharge() override;

    void Describe(engine::ObjectMapper& mapper);
    bool CanThisTileActivate(game::Tile* tile) const override;
    int GetRechargeCounter() const override;
    void Recharge() override;
    std::string GetCantActivateReason() const override;
    void Apply() override;
    void Uncharge() override;
    void OnMonsterDeath(Monster* monster) override;

    bool IsUsable() const { return _counter.isUsable; }

private:
    std::string ReasonText() const;

    RechargeCounter _counter;
};

} // namespace game
