#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Conjures two Stabs into the dungeon deck side by side, then refills the board.
class HiddenBlades final : public Effect
{
public:
    HiddenBlades();
    ~HiddenBlades() override;

    void Apply() override;
    std::string Description() const override;

    static constexpr int NUM_CARDS = 2;
    static constexpr const char* STAB_ID = "Stab";
    static constexpr const char* CHANNEL = "HiddenBlades";
    // How far from the tile each copy shows up, and the turn between them, in degrees.
    static constexpr float SPREAD = 200.0f;
    static constexpr float TURN_DEGREES = 45.0f;
};

} // namespace game
