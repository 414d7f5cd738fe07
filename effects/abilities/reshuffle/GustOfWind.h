#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

namespace game
{

// Swaps the chosen tile with the topmost tile of its column.
class GustOfWind final : public Effect, public IRequiresTarget
{
public:
    GustOfWind();
    ~GustOfWind() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
};

} // namespace game
