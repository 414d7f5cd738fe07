#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

namespace game
{

// Poisons a monster one level more, then deals piercing poison damage equal to the poison it now
// shows.
class SinisterCharm final : public Effect, public IRequiresTarget
{
public:
    SinisterCharm();
    ~SinisterCharm() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    // A monster that ends up without poison takes no damage.
    bool Apply(game::Tile* target) override;
};

} // namespace game
