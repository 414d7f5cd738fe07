#pragma once

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine
{

class Graphic;

// An on/off control: a click flips it. OnValueChanged hears every change of state, by click or
// by code, with the new state; its graphic (a check mark) is shown only while it is on.
class Toggle final : public Selectable, public IPointerClickHandler
{
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    // For code restoring a saved setting: no listener hears it.
    void SetIsOnWithoutNotify(bool isOn);
    Event<bool>& OnValueChanged() { return _onValueChanged; }

    Graphic* GetGraphic() const;
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(const PointerEventData& event) override;

private:
    void ShowState() const;

    bool _isOn = false;
    Handle<Graphic> _graphic;
    Event<bool> _onValueChanged;
};

} // namespace engine
