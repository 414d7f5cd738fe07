#pragma once

#include "effects/engine/Effect.h"

namespace game
{

// An effect that makes its tile need a target on the board before it can be used. A tile with
// one of these, or of a kind derived from it, requires a target.
class TargetedEffect : public Effect
{
public:
    ~TargetedEffect() override;

    bool RequiresTarget() const override { return true; }
};

} // namespace game
