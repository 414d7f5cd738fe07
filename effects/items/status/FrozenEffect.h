#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

namespace game
{

// A frost marker with no action of its own: applied to a target it does nothing.
class FrozenEffect final : public Effect, public IRequiresTarget
{
public:
    FrozenEffect();
    ~FrozenEffect() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    bool Apply(game::Tile* target) override;
    using Effect::Apply;
};

} // namespace game
