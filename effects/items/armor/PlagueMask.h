#pragma once

#include "model/Effect.h"

namespace game
{

// Taken into the belt, it fills every empty belt slot with a free poison vial.
class PlagueMask final : public Effect
{
public:
    PlagueMask();
    ~PlagueMask() override;

    void OnThisTileAcquired() override;

    static constexpr const char* POTION_ID = "PoisonPotion";
};

} // namespace game
