#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Wins a point of durability back for every weapon or bow taken while in the belt.
class BattlewornGauntlet final : public Effect
{
public:
    BattlewornGauntlet();
    ~BattlewornGauntlet() override;

    void OnOtherTileAcquired(game::Tile* tile) override;
};

} // namespace game
