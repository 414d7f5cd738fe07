#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

namespace game
{

// Makes an ability on the board one gold cheaper for good; only abilities that still cost
// something can be chosen.
class AmanitaEssence final : public Effect, public IRequiresTarget
{
public:
    AmanitaEssence();
    ~AmanitaEssence() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    TileList ValidTargets() const override;
    using Effect::Apply;
    bool Apply(game::Tile* target) override;

    static constexpr int COST_REDUCTION = 1;
};

} // namespace game
