#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// As strong as the abilities lying on the board are many; outside a dungeon it shows "X".
class MysticDagger final : public Effect
{
public:
    MysticDagger();
    ~MysticDagger() override;

    int DamageAmount() const override;
    std::string PrimaryAttributeString() const override;
    void OnAddedToDungeon(game::Tile* tile) override;
    void OnTileSpawned(game::Tile* tile) override;
};

} // namespace game
