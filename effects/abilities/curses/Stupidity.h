#pragma once

#include "model/Effect.h"

namespace game
{

// While its tile is in the belt, every ability costs one more.
class Stupidity final : public Effect
{
public:
    Stupidity();
    ~Stupidity() override;

    int ModifyCost(game::Tile* tileToCheck, int cost) const override;

    static constexpr int EXTRA_COST = 1;
};

} // namespace game
