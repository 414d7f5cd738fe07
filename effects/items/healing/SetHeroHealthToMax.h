#pragma once

#include "model/Effect.h"

namespace game
{

// Fills the hit points of the hero of the tile's locator.
class SetHeroHealthToMax final : public Effect
{
public:
    SetHeroHealthToMax();
    ~SetHeroHealthToMax() override;

    void Apply() override;
};

} // namespace game
