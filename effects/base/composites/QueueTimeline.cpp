#include "effects/base/composites/QueueTimeline.h"

#include "core/ActionTask.h"
#include "core/Timeline.h"
#include "effects/base/EffectContext.h"

#include <utility>

namespace game
{

QueueTimeline::QueueTimeline() = default;

QueueTimeline::QueueTimeline(std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect))
{
}

QueueTimeline::~QueueTimeline() = default;

void QueueTimeline::Apply()
{
    if (OnTriggerEffect == nullptr)
    {
        return;
    }
    Timeline::Instance().QueueAction(
        std::make_shared<ActionTask>([child = OnTriggerEffect] { child->Apply(); }));
}

bool QueueTimeline::Apply(game::Tile* target)
{
    if (OnTriggerEffect == nullptr || OnTriggerEffect->AsRequiresTarget() == nullptr)
    {
        return true;
    }
    Timeline::Instance().QueueAction(
        std::make_shared<ActionTask>([child = OnTriggerEffect, kept = KeepAlive(target)]
                                     { child->AsRequiresTarget()->Apply(kept.get()); }));
    return true;
}

} // namespace game
