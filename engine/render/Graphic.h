#pragma once

#include "engine/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderComponent.h"

namespace engine
{

class DrawList;
class RectTransform;

// The base of everything drawn on a canvas: a colour, a raycast-target flag and a rectangle
// (it adds a RectTransform to its object when there is none). A graphic outside any canvas is
// not drawn. The render system calls Populate in tree order with the mapping from the
// graphic's own space to the target's pixels; a new kind of graphic (a text label) only has to
// add its quads there.
class Graphic : public RenderComponent
{
public:
    RenderRole Role() const final { return RenderRole::Graphic; }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Whether pointer hits stop at this graphic; true unless turned off.
    bool IsRaycastTarget() const { return _isRaycastTarget; }
    void SetRaycastTarget(bool isTarget) { _isRaycastTarget = isTarget; }

    RectTransform& GetRectTransform();

    // Adds the graphic's quads for its rectangle. localToTarget maps the object's space to
    // target pixels; alpha is what the canvas groups above leave of the colour's alpha.
    virtual void Populate(DrawList& list, const Rect& rect, const Affine& localToTarget,
                          float alpha) const = 0;
    // Whether a point in the object's space hits the graphic: anywhere in its rectangle.
    virtual bool HitTest(const Rect& rect, Vec2 localPoint) const;

protected:
    void OnCreate() override;

private:
    Color _color = Color::White();
    bool _isRaycastTarget = true;
};

} // namespace engine
