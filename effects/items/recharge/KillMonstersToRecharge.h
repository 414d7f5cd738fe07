#pragma once

#include "effects/items/recharge/RechargeCounterEffect.h"

#include <string>

namespace game
{

// Recharges its tile after a number of monster deaths following its use. Nothing uncharges
// it.
class KillMonstersToRecharge final : public RechargeCounterEffect
{
public:
    KillMonstersToRecharge();
    explicit KillMonstersToRecharge(int target);
    ~KillMonstersToRecharge() override;

    void Apply() override;
    void OnMonsterDeath(Monster* monster) override;
    void OnTileSpawned(game::Tile* tile) override;

protected:
    std::string ReasonText() const override;
};

} // namespace game
