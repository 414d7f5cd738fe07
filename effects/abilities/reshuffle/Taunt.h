#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Sends every tile but the monsters back into the dungeon deck, each a gold cheaper, and deals
// the board anew.
class Taunt final : public Effect
{
public:
    Taunt();
    ~Taunt() override;

    void Apply() override;
    void OnTileSpawned(game::Tile* tile) override;
    // The recharge count of the tile changes.
    void OnMonsterDeath(Monster* monster) override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;
    std::string Description() const override;

    static constexpr int ENEMIES_TO_RECHARGE = 3;
    static constexpr int COST_REDUCTION = 1;
};

} // namespace game
