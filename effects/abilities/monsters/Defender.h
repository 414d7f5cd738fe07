#pragma once

#include "model/Effect.h"

namespace game
{

// Guards the monster's row: every other monster there that is not a defender itself carries a
// DefendedEffect, checked after each gravity pass and each spawn, so it cannot be picked for a
// battle while this monster stands.
class Defender final : public Effect
{
public:
    Defender();
    ~Defender() override;

    bool IsDefender() const override { return true; }
    void OnGravityFinished() override;

    // A monster that does not guard a row itself.
    static bool IsDefendable(const game::Tile* tile);
};

} // namespace game
