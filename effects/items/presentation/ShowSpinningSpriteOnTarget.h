#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

namespace game
{

// One coin that spins up from its target's card.
class ShowSpinningSpriteOnTarget final : public Effect, public IRequiresTarget
{
public:
    ShowSpinningSpriteOnTarget();
    ~ShowSpinningSpriteOnTarget() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    bool Apply(game::Tile* target) override;
    using Effect::Apply;
};

} // namespace game
