#pragma once

#include "model/Effect.h"

namespace game
{

// Cheaper by one for each frozen monster in its own row or column, once the dungeon's opening
// is over.
class Snowshoes final : public Effect
{
public:
    Snowshoes();
    ~Snowshoes() override;

    // No lower bound here: the item's total price never goes below 0 anyway.
    int ModifyCost(game::Tile* tileToCheck, int cost) const override;
};

} // namespace game
