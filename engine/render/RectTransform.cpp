#include "engine/render/RectTransform.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine
{
namespace
{

Vec2 Multiply(Vec2 a, Vec2 b)
{
    return {a.x * b.x, a.y * b.y};
}

constexpr Vec2 ONE{1.0f, 1.0f};

} // namespace

void RectTransform::SetAnchorMin(Vec2 anchor)
{
    SetAnchors(anchor, _anchorMax);
}

void RectTransform::SetAnchorMax(Vec2 anchor)
{
    SetAnchors(_anchorMin, anchor);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    const Rect parent = ParentRect();
    TakeOverTransformMove(parent);
    _anchorMin = min;
    _anchorMax = max;
    Place(parent);
}

void RectTransform::SetPivot(Vec2 pivot)
{
    const Rect parent = ParentRect();
    TakeOverTransformMove(parent);
    _pivot = pivot;
    Place(parent);
}

Vec2 RectTransform::AnchoredPosition() const
{
    if (_isDrivenByCanvas || IsWherePlaced())
    {
        return _anchoredPosition;
    }
    return AnchoredPositionFromTransform(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    _anchoredPosition = position;
    Place(ParentRect(), false);
}

void RectTransform::SetAnchoredPositionX(float x)
{
    SetAnchoredPosition({x, AnchoredPosition().y});
}

void RectTransform::SetAnchoredPositionY(float y)
{
    SetAnchoredPosition({AnchoredPosition().x, y});
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta)
{
    const Rect parent = ParentRect();
    TakeOverTransformMove(parent);
    _sizeDelta = sizeDelta;
    Place(parent);
}

Vec2 RectTransform::OffsetMin() const
{
    return AnchoredPosition() - Multiply(_sizeDelta, _pivot);
}

Vec2 RectTransform::OffsetMax() const
{
    return AnchoredPosition() + Multiply(_sizeDelta, ONE - _pivot);
}

void RectTransform::SetOffsetMin(Vec2 offset)
{
    const Rect parent = ParentRect();
    TakeOverTransformMove(parent);
    const Vec2 change = offset - (_anchoredPosition - Multiply(_sizeDelta, _pivot));
    _sizeDelta = _sizeDelta - change;
    _anchoredPosition = _anchoredPosition + Multiply(change, ONE - _pivot);
    Place(parent);
}

void RectTransform::SetOffsetMax(Vec2 offset)
{
    const Rect parent = ParentRect();
    TakeOverTransformMove(parent);
    const Vec2 change = offset - (_anchoredPosition + Multiply(_sizeDelta, ONE - _pivot));
    _sizeDelta = _sizeDelta + change;
    _anchoredPosition = _anchoredPosition + Multiply(change, _pivot);
    Place(parent);
}

Rect RectTransform::GetRect() const
{
    return RectIn(_isDrivenByCanvas ? Rect{} : ParentRect());
}

void RectTransform::SetSize(Vec2 size)
{
    const Rect parent = ParentRect();
    TakeOverTransformMove(parent);
    _sizeDelta = size - Multiply(_anchorMax - _anchorMin, parent.Size());
    Place(parent);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const
{
    const Rect rect = GetRect();
    const Affine toWorld = GetTransform().LocalToWorld();
    return {toWorld.TransformPoint({rect.x, rect.y, 0.0f}),
            toWorld.TransformPoint({rect.x + rect.width, rect.y, 0.0f}),
            toWorld.TransformPoint({rect.x + rect.width, rect.y + rect.height, 0.0f}),
            toWorld.TransformPoint({rect.x, rect.y + rect.height, 0.0f})};
}

Rect RectTransform::ParentRect() const
{
    const SceneObject* parent = Object().Parent();
    const RectTransform* rect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
    return rect != nullptr ? rect->GetRect() : Rect{};
}

void RectTransform::Place()
{
    Place(ParentRect());
}

void RectTransform::Place(const Rect& parentRect, bool takeOverMoves)
{
    if (_isDrivenByCanvas)
    {
        return;
    }
    if (takeOverMoves)
    {
        TakeOverTransformMove(parentRect);
    }
    const Vec2 target = AnchorReference(parentRect) + _anchoredPosition;
    Transform& transform = GetTransform();
    const Vec3 local = transform.LocalPosition();
    if (local.x != target.x || local.y != target.y)
    {
        transform.SetLocalPosition({target.x, target.y, local.z});
    }
    _placedAt = target;
    _placedReference = target - _anchoredPosition;
    _placedUnder = Object().Parent();
    _isPlaced = true;
}

Rect RectTransform::RectIn(const Rect& parentRect) const
{
    const Vec2 size = _isDrivenByCanvas
                          ? _drivenSize
                          : Multiply(_anchorMax - _anchorMin, parentRect.Size()) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference(const Rect& parentRect) const
{
    const Vec2 low = parentRect.Min() + Multiply(_anchorMin, parentRect.Size());
    const Vec2 high = parentRect.Min() + Multiply(_anchorMax, parentRect.Size());
    return low + Multiply(high - low, _pivot);
}

bool RectTransform::IsWherePlaced() const
{
    if (!_isPlaced)
    {
        return false;
    }
    const Vec3 local = GetTransform().LocalPosition();
    return local.x == _placedAt.x && local.y == _placedAt.y;
}

void RectTransform::TakeOverTransformMove(const Rect& parentRect)
{
    // Before the first placement the transform's position is the truth too: an object made
    // at some place keeps it when it gets a rectangle.
    if (_isDrivenByCanvas || IsWherePlaced())
    {
        return;
    }
    _anchoredPosition = AnchoredPositionFromTransform(parentRect);
}

Vec2 RectTransform::AnchoredPositionFromTransform(const Rect& parentRect) const
{
    const Vec3 local = GetTransform().LocalPosition();
    // A move is measured from the reference point it was made against: the parent may have
    // changed size since, but not the meaning of the move.
    const bool isSameParent = _isPlaced && _placedUnder == Object().Parent();
    const Vec2 reference = isSameParent ? _placedReference : AnchorReference(parentRect);
    return Vec2{local.x, local.y} - reference;
}

void RectTransform::SetLayout(Vec2 anchor, Vec2 anchoredPosition, Vec2 sizeDelta,
                              const Rect& parentRect)
{
    _anchorMin = anchor;
    _anchorMax = anchor;
    _anchoredPosition = anchoredPosition;
    _sizeDelta = sizeDelta;
    Place(parentRect, false);
}

void RectTransform::DriveByCanvas(Vec2 size)
{
    _isDrivenByCanvas = true;
    _drivenSize = size;
}

} // namespace engine
