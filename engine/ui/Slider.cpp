/*
 * Keeps a value within a range, takes it from code or the pointer, and shows it by moving the
 * anchors of the fill and handle. Value changes go through Set, which clamps, stores, redraws and
 * then raises the event if asked. The pointer path turns a screen point into a fraction of the
 * slider's rectangle and joins the same route through SetNormalizedValue. Changes to the direction
 * or to the attached rectangles redraw without touching the value.
 */
#include "engine/ui/Slider.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Raycaster.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void Slider::SetRange(float minValue, float maxValue)
{
    _minValue = minValue;
    _maxValue = maxValue;
    // The current value is passed through the new limits: 8 in a range cut to 0 to 5 becomes 5 and
    // listeners are told.
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers)
{
    _isWholeNumbers = wholeNumbers;
    Set(_value, true);
}

void Slider::SetValue(float value)
{
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value)
{
    Set(value, false);
}

float Slider::NormalizedValue() const
{
    // An empty range would divide by zero, so it counts as being at the start.
    if (_maxValue == _minValue)
    {
        return 0.0f;
    }
    return (_value - _minValue) / (_maxValue - _minValue);
}

void Slider::SetNormalizedValue(float fraction)
{
    // Also works when the minimum is the larger end: from 10 to 0, a fraction of 0.25 gives 7.5.
    Set(_minValue + (_maxValue - _minValue) * fraction, true);
}

void Slider::SetDirection(SliderDirection direction)
{
    _direction = direction;
    UpdateVisuals();
}

RectTransform* Slider::FillRect() const
{
    return _fill.Get();
}

void Slider::SetFillRect(RectTransform* fill)
{
    _fill = Handle<RectTransform>(fill);
    UpdateVisuals();
}

RectTransform* Slider::HandleRect() const
{
    return _handle.Get();
}

void Slider::SetHandleRect(RectTransform* handle)
{
    _handle = Handle<RectTransform>(handle);
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEventData& event)
{
    SetFromPointer(event);
}

void Slider::OnDrag(const PointerEventData& event)
{
    SetFromPointer(event);
}

void Slider::Set(float value, bool notify)
{
    const float clamped = Clamp(value);
    if (clamped == _value)
    {
        // The value is the same, but its fraction may not be after a range change, so the visuals
        // are still refreshed.
        UpdateVisuals();
        return;
    }
    _value = clamped;
    UpdateVisuals();
    if (notify)
    {
        // Raised last, so a listener that reads the slider finds the new value and visuals in
        // place.
        _onValueChanged.Raise(_value);
    }
}

float Slider::Clamp(float value) const
{
    // The ends may be given in either order, while std::clamp requires the lower one first.
    const float low = std::min(_minValue, _maxValue);
    const float high = std::max(_minValue, _maxValue);
    // NaN from a careless caller would stick; keep the bottom of the range instead.
    float clamped = value == value ? std::clamp(value, low, high) : low;
    if (_isWholeNumbers)
    {
        clamped = std::round(clamped);
    }
    return clamped;
}

bool Slider::IsReversed() const
{
    return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
}

bool Slider::IsVertical() const
{
    return _direction == SliderDirection::BottomToTop || _direction == SliderDirection::TopToBottom;
}

void Slider::SetFromPointer(const PointerEventData& event)
{
    if (!IsActiveAndEnabled() || !IsInteractable())
    {
        return;
    }
    const auto* rect = Object().GetComponent<RectTransform>();
    if (rect == nullptr)
    {
        return;
    }
    // The press camera stays in use during a drag, so the value keeps following a pointer that has
    // left the slider.
    const auto local = Raycaster::ScreenPointToLocal(GetTransform().LocalToWorld(), event.position,
                                                     event.pressEventCamera.Get());
    if (!local)
    {
        return;
    }
    const Rect bounds = rect->GetRect();
    const float length = IsVertical() ? bounds.height : bounds.width;
    if (length <= 0.0f)
    {
        return;
    }
    // Measured from the rectangle's low edge: with bounds.x = -100 and a width of 200, a local x
    // of 50 gives 0.75. A reversed slider turns that into 0.25 below.
    float fraction = IsVertical() ? (local->y - bounds.y) / length : (local->x - bounds.x) / length;
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    SetNormalizedValue(IsReversed() ? 1.0f - fraction : fraction);
}

void Slider::UpdateVisuals() const
{
    const float fraction = std::clamp(NormalizedValue(), 0.0f, 1.0f);
    const int axis = IsVertical() ? 1 : 0;
    auto along = [axis](Vec2 v, float value)
    {
        (axis == 0 ? v.x : v.y) = value;
        return v;
    };
    if (RectTransform* fill = _fill.Get())
    {
        // The fill spans from the starting end to the value and the full size across. At 0.3 it
        // covers 0 to 0.3, or 0.7 to 1 when reversed.
        Vec2 low = along(Vec2{0.0f, 0.0f}, IsReversed() ? 1.0f - fraction : 0.0f);
        Vec2 high = along(Vec2{1.0f, 1.0f}, IsReversed() ? 1.0f : fraction);
        fill->SetAnchors(low, high);
    }
    if (RectTransform* handle = _handle.Get())
    {
        const float at = IsReversed() ? 1.0f - fraction : fraction;
        // Both anchors get the same place along the slider, while those across it keep their
        // values.
        handle->SetAnchors(along(handle->AnchorMin(), at), along(handle->AnchorMax(), at));
    }
}

} // namespace engine
