#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

namespace game
{

// Grafts attack onto the chosen tile for good. The target's view is left for its owner to re-draw.
class AddAttackToTarget final : public Effect, public IRequiresTarget
{
public:
    AddAttackToTarget();
    explicit AddAttackToTarget(int amount);
    ~AddAttackToTarget() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    bool Apply(game::Tile* target) override;
    using Effect::Apply;

private:
    int _amount = 0;
};

} // namespace game
