#pragma once

#include "engine/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderComponent.h"

#include <array>

namespace engine
{

class SceneObject;

// The rectangle of a piece of user interface, laid out against its parent's rectangle.
// Anchors are fractions of the parent's rectangle (min and max apart stretch the child with
// its parent); the pivot is the point of the child's own rectangle that it is placed and
// turned about; the anchored position is the pivot's offset from the anchors' reference point,
// and the size delta is how much bigger than the anchors' span the child is.
//
// It drives the local x and y of its object's transform (z is left alone): every setter
// places the object at once, and the render system places every rectangle again each frame,
// so a child follows its parent's size. A move made on the transform directly (a tween of the
// position) is taken over into the anchored position, so both ways of moving agree.
class RectTransform final : public RenderComponent
{
public:
    RenderRole Role() const override { return RenderRole::RectTransform; }

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredPositionX(float x);
    void SetAnchoredPositionY(float y);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    // The lower-left and upper-right corners relative to the anchors: stretched children are
    // usually set this way (an inset of 20 on every side is offsets (20, 20) and (-20, -20)).
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);

    // The rectangle in the object's own space, with the pivot at the origin, for the parent's
    // current size.
    Rect GetRect() const;
    // Makes the rectangle this size whatever the anchors (the size delta takes the rest).
    void SetSize(Vec2 size);
    // The corners in world space: bottom-left, bottom-right, top-right, top-left. On a
    // screen-space canvas world space is screen pixels.
    std::array<Vec3, 4> WorldCorners() const;
    // The parent object's rectangle, or an empty one at its origin when it has none.
    Rect ParentRect() const;

    // Places the object against its parent now (the render system does it every frame).
    void Place();

private:
    friend class Canvas;
    friend class LayoutGroup;
    friend class SceneCollector;

    // Places the object for this parent rectangle; unless told otherwise, a move made on the
    // transform since the last placement is taken over first.
    void Place(const Rect& parentRect, bool takeOverMoves = true);
    // The rectangle for a given parent rectangle.
    Rect RectIn(const Rect& parentRect) const;
    Vec2 AnchorReference(const Rect& parentRect) const;
    // Whether the transform is where the last placement put it; if not, someone moved it.
    bool IsWherePlaced() const;
    // The anchored position the transform's local position stands for now.
    Vec2 AnchoredPositionFromTransform(const Rect& parentRect) const;
    void TakeOverTransformMove(const Rect& parentRect);
    // A layout group sets anchors, position and size together; its placement wins over any
    // move made on the transform.
    void SetLayout(Vec2 anchor, Vec2 anchoredPosition, Vec2 sizeDelta, const Rect& parentRect);
    // A screen-space canvas sets its own rectangle and transform; anchors do not apply.
    void DriveByCanvas(Vec2 size);

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta{100.0f, 100.0f};
    // Where the last placement put the transform, against which reference point and under
    // which parent (compared, never followed). A different local position means someone else
    // moved it, relative to that reference unless the object has changed parents since.
    Vec2 _placedAt;
    Vec2 _placedReference;
    const SceneObject* _placedUnder = nullptr;
    bool _isPlaced = false;
    bool _isDrivenByCanvas = false;
    Vec2 _drivenSize;
};

} // namespace engine
