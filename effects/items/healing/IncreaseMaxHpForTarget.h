#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

namespace game
{

// Raises a unit's maximum and current hit points by Amount. Aimed at a minion whose fighting
// copy stands in the battle now, it raises the copy, which is the one that takes the blows.
class IncreaseMaxHpForTarget final : public Effect, public IRequiresTarget
{
public:
    IncreaseMaxHpForTarget();
    explicit IncreaseMaxHpForTarget(int amount);
    ~IncreaseMaxHpForTarget() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    // False, with nothing done, for a target that is not a unit.
    bool Apply(game::Tile* target) override;
    using Effect::Apply;

    int Amount = 0;
};

} // namespace game
