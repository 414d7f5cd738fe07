#pragma once

#include "effects/items/recharge/RechargeCounter.h"
#include "effects/base/Effect.h"

#include <string>

namespace game
{

// Recharges its tile after a number of other abilities of the belt have been used; its own
// use does not count, and the tile stays selected when used.
class UseAbilitiesToRecharge final : public Effect
{
public:
    UseAbilitiesToRecharge();
    explicit UseAbilitiesToRecharge(int target);
    ~UseAbilitiesToRecharge() override;

    void Describe(engine::ObjectMapper& mapper);
    bool CanThisTileActivate(game::Tile* tile) const override;
    int GetRechargeCounter() const override;
    void Recharge() override;
    std::string GetCantActivateReason() const override;
    void Apply() override;
    void Uncharge() override;
    void OnAbilityUsed(Ability* ability) override;

    bool IsUsable() const { return _counter.isUsable; }

private:
    std::string ReasonText() const;

    RechargeCounter _counter;
};

} // namespace game
