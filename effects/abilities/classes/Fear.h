#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

namespace game
{

// Destroys the monsters of the chosen monster's row that have less health than it.
class Fear final : public Effect, public IRequiresTarget
{
public:
    Fear();
    ~Fear() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;

    static constexpr int DAMAGE = 99;
};

} // namespace game
