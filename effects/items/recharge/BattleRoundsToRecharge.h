#pragma once

#include "effects/items/recharge/RechargeCounterEffect.h"

#include <string>

namespace game
{

// Recharges its tile after a number of exchanges of blows following its use.
class BattleRoundsToRecharge final : public RechargeCounterEffect
{
public:
    BattleRoundsToRecharge();
    explicit BattleRoundsToRecharge(int target);
    ~BattleRoundsToRecharge() override;

    void Apply() override;
    void OnExhausted() override;
    void Uncharge() override;
    void OnAfterAttackPhase() override;
    void OnTileSpawned(game::Tile* tile) override;

protected:
    std::string ReasonText() const override;
};

} // namespace game
