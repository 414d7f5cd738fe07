#pragma once

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine
{

class RectTransform;

enum class SliderDirection
{
    LeftToRight,
    RightToLeft,
    BottomToTop,
    TopToBottom,
};

// A value picked along a bar. Pressing or dragging on the slider's rectangle sets the value
// from where the pointer is along the bar; OnValueChanged hears every change, by pointer or by
// code. The fill rectangle's anchors stretch from the start of the bar to the value and the
// handle's anchors sit at the value, so both follow it. Other components on the slider's object
// hear the pointer going down and up as well (a grab sound, a release sound).
class Slider final : public Selectable, public IPointerDownHandler, public IDragHandler
{
public:
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    // The value is clamped into the new range (listeners hear it if that moves it).
    void SetRange(float minValue, float maxValue);
    bool IsWholeNumbers() const { return _isWholeNumbers; }
    void SetWholeNumbers(bool wholeNumbers);

    float Value() const { return _value; }
    // Clamped into the range (and rounded for whole numbers).
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range, 0 at the start of the bar.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);
    Event<float>& OnValueChanged() { return _onValueChanged; }

    SliderDirection Direction() const { return _direction; }
    void SetDirection(SliderDirection direction);
    RectTransform* FillRect() const;
    void SetFillRect(RectTransform* fill);
    RectTransform* HandleRect() const;
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    bool IsReversed() const;
    bool IsVertical() const;
    void SetFromPointer(const PointerEventData& event);
    void UpdateVisuals() const;

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    bool _isWholeNumbers = false;
    SliderDirection _direction = SliderDirection::LeftToRight;
    Handle<RectTransform> _fill;
    Handle<RectTransform> _handle;
    Event<float> _onValueChanged;
};

} // namespace engine
