#include "engine/ui/Toggle.h"

#include "engine/render/Graphic.h"

namespace engine
{

void Toggle::SetIsOn(bool isOn)
{
    if (_isOn == isOn)
    {
        return;
    }
    SetIsOnWithoutNotify(isOn);
    _onValueChanged.Raise(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn)
{
    _isOn = isOn;
    ShowState();
}

Graphic* Toggle::GetGraphic() const
{
    return _graphic.Get();
}

void Toggle::SetGraphic(Graphic* graphic)
{
    _graphic = Handle<Graphic>(graphic);
    ShowState();
}

void Toggle::OnPointerClick(const PointerEventData& /*event*/)
{
    if (IsActiveAndEnabled() && IsInteractable())
    {
        SetIsOn(!_isOn);
    }
}

void Toggle::ShowState() const
{
    if (Graphic* graphic = _graphic.Get())
    {
        graphic->SetEnabled(_isOn);
    }
}

} // namespace engine
