#pragma once

#include "model/Effect.h"

namespace game
{

// Leaves a battle without the monster's parting blow, sends every board tile to the bottom of
// the dungeon deck and deals the board anew.
class Teleport final : public Effect
{
public:
    Teleport();
    ~Teleport() override;

    void Apply() override;

    // The refill's cards fall on this channel followed by their number.
    static constexpr const char* CHANNEL = "Teleport";
};

} // namespace game
