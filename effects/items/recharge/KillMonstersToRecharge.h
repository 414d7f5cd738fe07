#pragma once

#include "effects/items/recharge/RechargeCounter.h"
#include "effects/base/Effect.h"

#include <string>

namespace game
{

// Recharges its tile after a number of monster deaths following its use. Nothing uncharges
// it.
class KillMonstersToRecharge final : public Effect
{
public:
    KillMonstersToRecharge();
    explicit KillMonstersToRecharge(int target);
    ~KillMonstersToRecharge() override;

    void Describe(engine::ObjectMapper& mapper);
    bool CanThisTileActivate(game::Tile* tile) const override;
    int GetRechargeCounter() const override;
    void Recharge() override;
    std::string GetCantActivateReason() const override;
    void Apply() override;
    void OnMonsterDeath(Monster* monster) override;
    void OnTileSpawned(game::Tile* tile) override;

    bool IsUsable() const { return _counter.isUsable; }

private:
    std::string ReasonText() const;

    RechargeCounter _counter;
};

} // namespace game
