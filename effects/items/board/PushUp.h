#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

namespace game
{

// Pushes its target one row up the board: a tile in the top row is pushed off into the
// dungeon deck, any other swaps places with whatever is above it and the board settles again.
class PushUp final : public Effect, public IRequiresTarget
{
public:
    PushUp();
    ~PushUp() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    bool Apply(game::Tile* target) override;
    using Effect::Apply;
};

} // namespace game
