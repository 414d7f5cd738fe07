#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child to a monster that still has hit points.
class IfTargetNotDead final : public TriggerEffect, public IRequiresTarget
{
public:
    IfTargetNotDead();
    explicit IfTargetNotDead(std::shared_ptr<Effect> triggerEffect);
    ~IfTargetNotDead() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using TriggerEffect::Apply;
    bool Apply(game::Tile* target) override;
};

} // namespace game
