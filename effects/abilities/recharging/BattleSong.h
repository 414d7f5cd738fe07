#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Sharpens every melee weapon on the board by one. Spent by a use that found a weapon, it
// recharges once two weapons have been acquired while it sits in the belt.
class BattleSong final : public Effect
{
public:
    BattleSong();
    ~BattleSong() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;
    void OnOtherTileAcquired(game::Tile* tile) override;
    void Recharge() override;
    int GetRechargeCounter() const override;
    void OnClone() override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;

    static constexpr int DAMAGE = 1;
    static constexpr int ACQUIRE_COUNT_TO_RECHARGE = 2;

private:
    bool _canUse = true;
    int _acquireCount = 0;
};

} // namespace game
