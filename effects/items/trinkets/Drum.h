#pragma once

#include "model/Effect.h"

namespace game
{

// Turns the coming action of the monster being fought into a plain attack of 2, for that one
// exchange: the monster's list of attacks stays as it was.
class Drum final : public Effect
{
public:
    Drum();
    ~Drum() override;

    // Needs a battle; without one it does nothing.
    void Apply() override;

    static constexpr int ATTACK_DAMAGE = 2;
};

} // namespace game
