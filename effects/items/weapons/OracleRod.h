#pragma once

#include "model/Effect.h"

namespace game
{

// Cheaper by one for each monster on the board that burns or is frozen, down to free.
class OracleRod final : public Effect
{
public:
    OracleRod();
    ~OracleRod() override;

    int ModifyCost(game::Tile* tileToCheck, int cost) const override;
};

} // namespace game
