#pragma once

#include "engine/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine
{

// A control that does something when clicked. Listeners subscribe to OnClick (and are removed
// by token, or all at once with Clear); a click by the pointer raises it while the button is
// active and interactable.
class Button final : public Selectable, public IPointerClickHandler
{
public:
    Event<>& OnClick() { return _onClick; }
    // Raises the listeners as a click does, whatever the button's state: a confirm key presses
    // the dialog's OK button this way.
    void Invoke() const { _onClick.Raise(); }

    void OnPointerClick(const PointerEventData& event) override;

private:
    Event<> _onClick;
};

} // namespace engine
