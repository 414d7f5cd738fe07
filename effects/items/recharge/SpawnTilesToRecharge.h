#pragma once

#include "effects/items/recharge/RechargeCounter.h"
#include "effects/base/Effect.h"

#include <string>

namespace game
{

// Recharges its tile after a number of tiles have come onto the board following its use.
class SpawnTilesToRecharge final : public Effect
{
public:
    SpawnTilesToRecharge();
    explicit SpawnTilesToRecharge(int target);
    ~SpawnTilesToRecharge() override;

    void Describe(engine::ObjectMapper& mapper);
    bool CanThisTileActivate(game::Tile* tile) const override;
    int GetRechargeCounter() const override;
    void Recharge() override;
    std::string GetCantActivateReason() const override;
    void Apply() override;
    void OnExhausted() override;
    void OnAddedToDungeon(game::Tile* tile) override;
    void OnTileSpawned(game::Tile* tile) override;

    bool IsUsable() const { return _counter.isUsable; }

private:
    std::string ReasonText() const;

    RechargeCounter _counter;
};

} // namespace game
