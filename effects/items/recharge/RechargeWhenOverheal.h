#pragma once

#include "effects/items/recharge/RechargeCounter.h"
#include "effects/base/Effect.h"

#include <string>

namespace game
{

// Recharges its tile after the hero has been healed above his maximum a number of times. Overheals
// count while the tile is usable too, up to the target, so a tile exhausted after enough of them
// recharges at the next one.
class RechargeWhenOverheal final : public Effect
{
public:
    RechargeWhenOverheal();
    explicit RechargeWhenOverheal(int target);
    ~RechargeWhenOverheal() override;

    void Describe(engine::ObjectMapper& mapper);
    bool CanThisTileActivate(game::Tile* tile) const override;
    int GetRechargeCounter() const override;
    void Recharge() override;
    std::string GetCantActivateReason() const override;
    void OnExhausted() override;
    void Uncharge() override;
    void OnOverheal(Provider* context, int overhealAmount) override;

    bool IsUsable() const { return _counter.isUsable; }

private:
    std::string ReasonText() const;

    RechargeCounter _counter;
};

} // namespace game
