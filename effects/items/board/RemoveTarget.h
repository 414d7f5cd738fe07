#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

namespace game
{

// Takes its target off the board at once, its view with it, and deals the next card into the
// freed column.
class RemoveTarget final : public Effect, public IRequiresTarget
{
public:
    RemoveTarget();
    ~RemoveTarget() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    bool Apply(game::Tile* target) override;
    using Effect::Apply;
};

} // namespace game
