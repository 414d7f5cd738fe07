#pragma once

#include "effects/items/recharge/RechargeCounterEffect.h"

#include <string>

namespace game
{

// Recharges its tile after a number of tiles have come onto the board following its use.
class SpawnTilesToRecharge final : public RechargeCounterEffect
{
public:
    SpawnTilesToRecharge();
    explicit SpawnTilesToRecharge(int target);
    ~SpawnTilesToRecharge() override;

    void Apply() override;
    void OnExhausted() override;
    void OnAddedToDungeon(game::Tile* tile) override;
    void OnTileSpawned(game::Tile* tile) override;

protected:
    std::string ReasonText() const override;
};

} // namespace game
