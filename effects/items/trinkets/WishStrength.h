#pragma once

#include "model/Effect.h"

namespace game
{

// Mends one damaged item of the belt by a point of durability, picked with the run's generator.
// The lamp that grants the wish is never the one mended.
class WishStrength final : public Effect
{
public:
    WishStrength();
    ~WishStrength() override;

    void Apply() override;

    static constexpr const char* LAMP_ID = "WishingLamp";
};

} // namespace game
