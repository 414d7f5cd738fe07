#pragma once

#include "model/Effect.h"

namespace game
{

// Fills the belt's empty slots with random cheap abilities of the hero's pool, drawn with the
// run's generator, each put in for free a moment later.
class Jumpstart final : public Effect
{
public:
    Jumpstart();
    ~Jumpstart() override;

    void Apply() override;

    static constexpr int MAX_COST = 1;
    static constexpr float ARRIVAL_DELAY = 0.3f;
    static constexpr float SPARKLE_DELAY = 0.15f;
};

} // namespace game
