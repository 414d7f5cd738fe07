/*
 * Passes pointer clicks on to the listeners after a state check that Invoke skips.
 */
#include "engine/ui/Button.h"

namespace engine
{

void Button::OnPointerClick(const PointerEventData& /*event*/)
{
    if (IsActiveAndEnabled() && IsInteractable())
    {
        _onClick.Raise();
    }
}

} // namespace engine
