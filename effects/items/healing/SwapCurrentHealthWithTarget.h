#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

namespace game
{

// Exchanges the hero's current hit points with those of a monster or minion, each kept within
// its own maximum, then announces the use of its tile. A target that is not a unit is refused.
class SwapCurrentHealthWithTarget final : public Effect, public IRequiresTarget
{
public:
    SwapCurrentHealthWithTarget();
    ~SwapCurrentHealthWithTarget() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    bool Apply(game::Tile* target) override;
    using Effect::Apply;
};

} // namespace game
