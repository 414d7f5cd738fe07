#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Defers its child to the default channel of the timeline: the child runs when the queued task
// reaches the head, after everything queued before it, keeping the tile it learnt when this effect
// was attached. A child that takes no target is not applied when a target is given.
class QueueTimeline final : public TriggerEffect, public IRequiresTarget
{
public:
    QueueTimeline();
    explicit QueueTimeline(std::shared_ptr<Effect> triggerEffect);
    ~QueueTimeline() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    void Apply() override;
    bool Apply(game::Tile* target) override;
};

} // namespace game
