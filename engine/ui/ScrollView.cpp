/*
 * Scrolls by changing the content's anchored position, while all measuring is done in the
 * viewport's space. Dragging, the wheel and the position setters work out an offset there and hand
 * it to MoveContent, which converts it to the space of the content's parent. Dragging and the
 * wheel then call KeepInside to close gaps at the edges, whereas the setters clamp their input
 * beforehand. No scroll position is stored: it is worked out from the two rectangles on demand, so
 * callers take it before a move and give it to Notify, which raises the event on a difference.
 */
#include "engine/ui/ScrollView.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Raycaster.h"

#include <algorithm>

namespace engine
{
namespace
{

// Returns a reference, so the same code can write either component of an offset: axis 0 is x, axis
// 1 is y.
float& Along(Vec2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}

float Along(const Rect& rect, int axis, bool isMax)
{
    const Vec2 corner = isMax ? rect.Max() : rect.Min();
    return axis == 0 ? corner.x : corner.y;
}

} // namespace

RectTransform* ScrollView::Content() const
{
    return _content.Get();
}

void ScrollView::SetContent(RectTransform* content)
{
    _content = Handle<RectTransform>(content);
}

RectTransform* ScrollView::Viewport() const
{
    return _viewport.Get();
}

void ScrollView::SetViewport(RectTransform* viewport)
{
    _viewport = Handle<RectTransform>(viewport);
}

Vec2 ScrollView::NormalizedPosition() const
{
    return {Normalized(0), Normalized(1)};
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    // Both axes are set between one reading and one Notify, so listeners get a single event with
    // the final position.
    const Vec2 before = NormalizedPosition();
    SetNormalized(0, position.x);
    SetNormalized(1, position.y);
    Notify(before);
}

void ScrollView::SetHorizontalNormalizedPosition(float position)
{
    const Vec2 before = NormalizedPosition();
    SetNormalized(0, position);
    Notify(before);
}

void ScrollView::SetVerticalNormalizedPosition(float position)
{
    const Vec2 before = NormalizedPosition();
    SetNormalized(1, position);
    Notify(before);
}

void ScrollView::OnBeginDrag(const PointerEventData& event)
{
    // Measured from where the pointer went down, so the content stays under the finger rather
    // than lagging by the drag threshold.
    Vec2 local;
    if (!IsActiveAndEnabled() || _content.Get() == nullptr ||
        !PointerInViewport(event, event.pressPosition, local))
    {
        return;
    }
    // Set only when the start could be measured; OnDrag does nothing without it and relies on the
    // two start values below.
    _isDragging = true;
    _dragStartPointer = local;
    _dragStartContent = _content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEventData& event)
{
    Vec2 local;
    RectTransform* content = _content.Get();
    if (!_isDragging || content == nullptr || !PointerInViewport(event, event.position, local))
    {
        return;
    }
    const Vec2 before = NormalizedPosition();
    Vec2 offset = local - _dragStartPointer;
    if (!_isHorizontal)
    {
        offset.x = 0.0f;
    }
    if (!_isVertical)
    {
        offset.y = 0.0f;
    }
    // Going back to the start position first makes each event apply the whole distance since the
    // press. Starting at 100, pointer offsets of 10 and then 30 give 110 and 130, not 140. It also
    // keeps KeepInside's corrections from adding up: when the pointer returns from beyond an edge,
    // the content is under it again.
    content->SetAnchoredPosition(_dragStartContent);
    MoveContent(offset);
    KeepInside();
    Notify(before);
}

void ScrollView::OnEndDrag(const PointerEventData& /*event*/)
{
    _isDragging = false;
}

void ScrollView::OnScroll(const PointerEventData& event)
{
    // The wheel is ignored during a drag, because the next OnDrag would restore the drag's start
    // position and discard the movement.
    if (!IsActiveAndEnabled() || _content.Get() == nullptr || _isDragging)
    {
        return;
    }
    const Rect view = ViewBounds();
    // With no step set, a view 200 high moves by 40 for one notch.
    const auto step = [this](float size) { return _scrollStep > 0.0f ? _scrollStep : size / 5.0f; };
    Vec2 offset{0.0f, 0.0f};
    if (_isVertical)
    {
        // A notch up brings the content down, showing what is above.
        offset.y = -event.scrollDelta.y * step(view.height);
    }
    if (_isHorizontal)
    {
        // A view that only scrolls sideways takes the usual up-and-down wheel for it.
        const float sideways =
            _isVertical ? event.scrollDelta.x : event.scrollDelta.x - event.scrollDelta.y;
        // On a sideways-only view a notch up (y = 1) makes sideways -1, so the offset is one
        // positive step: the content goes right and shows more of its left end.
        offset.x = -sideways * step(view.width);
    }
    if (offset.x == 0.0f && offset.y == 0.0f)
    {
        return;
    }
    const Vec2 before = NormalizedPosition();
    MoveContent(offset);
    KeepInside();
    Notify(before);
}

RectTransform* ScrollView::ViewportOrOwn() const
{
    if (RectTransform* viewport = _viewport.Get())
    {
        return viewport;
    }
    return Object().GetComponent<RectTransform>();
}

Rect ScrollView::ContentBounds() const
{
    const RectTransform* content = _content.Get();
    const RectTransform* view = ViewportOrOwn();
    if (content == nullptr || view == nullptr)
    {
        return {};
    }
    // The corners go through world space, so scale and rotation between content and viewport are
    // accounted for. Rotated content is measured by the upright box around it.
    const Affine worldToView = view->GetTransform().WorldToLocal();
    Vec2 low{0.0f, 0.0f};
    Vec2 high{0.0f, 0.0f};
    // The first corner starts the box; otherwise the initial zeros would count as a point of the
    // content.
    bool isFirst = true;
    for (const Vec3& corner : content->WorldCorners())
    {
        const Vec3 p = worldToView.TransformPoint(corner);
        low = isFirst ? Vec2{p.x, p.y} : Vec2{std::min(low.x, p.x), std::min(low.y, p.y)};
        high = isFirst ? Vec2{p.x, p.y} : Vec2{std::max(high.x, p.x), std::max(high.y, p.y)};
        isFirst = false;
    }
    return Rect::FromMinMax(low, high);
}

Rect ScrollView::ViewBounds() const
{
    const RectTransform* view = ViewportOrOwn();
    return view != nullptr ? view->GetRect() : Rect{};
}

float ScrollView::Normalized(int axis) const
{
    const Rect content = ContentBounds();
    const Rect view = ViewBounds();
    const float contentMin = Along(content, axis, false);
    const float viewMin = Along(view, axis, false);
    const float hidden = (axis == 0 ? content.width - view.width : content.height - view.height);
    // Nothing is hidden, so there is nothing to divide by. The answer is 1 if the content begins
    // before the viewport does, otherwise 0.
    if (hidden <= 0.0f)
    {
        return viewMin > contentMin ? 1.0f : 0.0f;
    }
    // Content 500 high in a view of 200 hides 300. If its bottom lies 150 below the view's, the
    // position is 150 / 300 = 0.5.
    return (viewMin - contentMin) / hidden;
}

// Does not look at the horizontal and vertical switches, so code can position an axis that the
// player cannot scroll.
void ScrollView::SetNormalized(int axis, float position)
{
    const Rect content = ContentBounds();
    const Rect view = ViewBounds();
    const float hidden = (axis == 0 ? content.width - view.width : content.height - view.height);
    if (hidden <= 0.0f || _content.Get() == nullptr)
    {
        return;
    }
    // NaN is the one value unequal to itself; it is taken as 0 here, since clamping would not
    // remove it.
    const float clamped = position == position ? std::clamp(position, 0.0f, 1.0f) : 0.0f;
    // Position 1 with 300 hidden and the view starting at 0 puts the content's low edge at -300,
    // which brings its high edge level with the view's.
    const float wantedMin = Along(view, axis, false) - clamped * hidden;
    Vec2 offset{0.0f, 0.0f};
    Along(offset, axis) = wantedMin - Along(content, axis, false);
    MoveContent(offset);
}

void ScrollView::MoveContent(Vec2 offset)
{
    RectTransform* content = _content.Get();
    const RectTransform* view = ViewportOrOwn();
    if (content == nullptr || view == nullptr)
    {
        return;
    }
    // The offset is transformed as a direction, so the positions of viewport and parent do not
    // leak into it, only their rotation and scale. Without a parent the world-space change is used
    // directly.
    Vec3 change = view->GetTransform().LocalToWorld().TransformVector({offset.x, offset.y, 0.0f});
    if (const SceneObject* parent = content->Object().Parent())
    {
        change = parent->GetTransform().WorldToLocal().TransformVector(change);
    }
    content->SetAnchoredPosition(content->AnchoredPosition() + Vec2{change.x, change.y});
}

void ScrollView::KeepInside()
{
    const Rect content = ContentBounds();
    const Rect view = ViewBounds();
    Vec2 offset{0.0f, 0.0f};
    for (int axis = 0; axis < 2; ++axis)
    {
        // An axis switched off is left where it is, even if its content is out of alignment.
        if ((axis == 0 && !_isHorizontal) || (axis == 1 && !_isVertical))
        {
            continue;
        }
        const float contentMin = Along(content, axis, false);
        const float contentMax = Along(content, axis, true);
        const float viewMin = Along(view, axis, false);
        const float viewMax = Along(view, axis, true);
        const bool fits = contentMax - contentMin <= viewMax - viewMin;
        if (fits)
        {
            // Left-aligned across, top-aligned down.
            Along(offset, axis) = axis == 0 ? viewMin - contentMin : viewMax - contentMax;
        }
        else if (contentMin > viewMin)
        {
            // Content larger than the view may not leave a gap at either end. For a view from 0 to
            // 200, content from 20 to 520 is moved by -20; in the branch below, content from -320
            // to 180 is moved by +20.
            Along(offset, axis) = viewMin - contentMin;
        }
        else if (contentMax < viewMax)
        {
            Along(offset, axis) = viewMax - contentMax;
        }
    }
    if (offset.x != 0.0f || offset.y != 0.0f)
    {
        MoveContent(offset);
    }
}

bool ScrollView::PointerInViewport(const PointerEventData& event, Vec2 screenPoint,
                                   Vec2& local) const
{
    const RectTransform* view = ViewportOrOwn();
    if (view == nullptr)
    {
        return false;
    }
    // The camera of the press is used for the whole drag, so start and current points are measured
    // alike even when the pointer is over something else.
    const auto point = Raycaster::ScreenPointToLocal(view->GetTransform().LocalToWorld(),
                                                     screenPoint, event.pressEventCamera.Get());
    if (!point)
    {
        return false;
    }
    local = {point->x, point->y};
    return true;
}

// Compares positions, not movement: content that was moved but ends at the same normalised
// position raises nothing.
void ScrollView::Notify(Vec2 before)
{
    const Vec2 after = NormalizedPosition();
    if (!(after == before))
    {
        _onValueChanged.Raise(after);
    }
}

} // namespace engine
