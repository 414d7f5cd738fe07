#include "ui/behaviours/ClickMonitorBehavior.h"

#include "engine/Handle.h"

namespace game
{

void ClickMonitorBehavior::OnPointerClick(const engine::PointerEventData& /*event*/)
{
    // A listener may release the view; the action must not run on a monitor that is gone.
    const engine::Handle<ClickMonitorBehavior> self(this);
    Clicked.Raise(Tag);
    if (self && OnClickAction)
    {
        // A copy, since the action may replace itself.
        const std::function<void()> action = OnClickAction;
        action();
    }
}

void ClickMonitorBehavior::OnPointerEnter(const engine::PointerEventData& /*event*/)
{
    MouseOver.Raise(Tag, Object());
}

void ClickMonitorBehavior::OnPointerExit(const engine::PointerEventData& /*event*/)
{
    MouseOut.Raise(Object());
}

} // namespace game
