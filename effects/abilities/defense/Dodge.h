#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

namespace game
{

// Takes every damage part out of the monster's current attack, until its attacks move on.
class Dodge final : public Effect, public IRequiresTarget
{
public:
    Dodge();
    ~Dodge() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
};

} // namespace game
