#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/render/Rect.h"
#include "engine/ui/PointerEvents.h"

namespace engine
{

class RectTransform;

// Shows a part of a content rectangle through a viewport (the scroll view's own rectangle
// unless set; put a RectMask on it to cut the rest off). Dragging moves the content along the
// enabled axes, never past its edges. The normalised position is 0 to 1 per axis: 0 shows the
// left or bottom end of the content, 1 the right or top end. Content that fits the viewport
// stays at its top-left. OnValueChanged hears every change of the normalised position. The
// mouse wheel over it moves the content too: a notch up shows more of the top (or, on a view
// that only scrolls sideways, of the left), a notch moving the scroll step.
class ScrollView final : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler
{
public:
    RectTransform* Content() const;
    void SetContent(RectTransform* content);
    // None: the scroll view's own rectangle.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    bool IsHorizontal() const { return _isHorizontal; }
    void SetHorizontal(bool horizontal) { _isHorizontal = horizontal; }
    bool IsVertical() const { return _isVertical; }
    void SetVertical(bool vertical) { _isVertical = vertical; }

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position);
    Event<Vec2>& OnValueChanged() { return _onValueChanged; }
    // How far one notch of the wheel moves the content, in the viewport's units; 0 (the
    // default): a fifth of the viewport's size along the axis.
    float ScrollStep() const { return _scrollStep; }
    void SetScrollStep(float step) { _scrollStep = step; }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;

private:
    RectTransform* ViewportOrOwn() const;
    // The content's and the viewport's rectangles in the viewport's space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    float Normalized(int axis) const;
    void SetNormalized(int axis, float position);
    // Moves the content by an offset in the viewport's space.
    void MoveContent(Vec2 offset);
    // Pulls the content back inside its limits.
    void KeepInside();
    bool PointerInViewport(const PointerEventData& event, Vec2 screenPoint, Vec2& local) const;
    void Notify(Vec2 before);

    Handle<RectTransform> _content;
    Handle<RectTransform> _viewport;
    bool _isHorizontal = true;
    bool _isVertical = true;
    bool _isDragging = false;
    float _scrollStep = 0.0f;
    Vec2 _dragStartPointer;
    Vec2 _dragStartContent;
    Event<Vec2> _onValueChanged;
};

} // namespace engine
