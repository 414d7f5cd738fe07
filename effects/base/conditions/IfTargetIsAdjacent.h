#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child to a target next to its own tile. Whatever the answer, the child first queues
// its work on the channel of a monster target (the monster's Guid), or on the default channel for
// any other target.
class IfTargetIsAdjacent final : public TriggerEffect, public IRequiresTarget
{
public:
    IfTargetIsAdjacent();
    explicit IfTargetIsAdjacent(std::shared_ptr<Effect> triggerEffect);
    ~IfTargetIsAdjacent() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using TriggerEffect::Apply;
    bool Apply(game::Tile* target) override;
};

} // namespace game
