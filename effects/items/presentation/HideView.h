#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

namespace game
{

// Hides its target's card; the tile itself stays where it is.
class HideView final : public Effect, public IRequiresTarget
{
public:
    HideView();
    ~HideView() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    bool Apply(game::Tile* target) override;
    using Effect::Apply;
};

} // namespace game
