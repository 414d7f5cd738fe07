/*
 * Drives a figure from the component's update and draws it as canvas quads. OnUpdate poses it, and
 * Populate and HitTest then read that same pose, both applying _scale so that drawing and hits
 * agree.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine
{

SkeletonGraphic::SkeletonGraphic()
{
    // A figure sits on a background that takes the pointer; it does not stop hits itself
    // unless asked.
    SetRaycastTarget(false);
}

void SkeletonGraphic::OnUpdate()
{
    const Time& time = GetTime();
    _figure.Advance(
        static_cast<float>(_isUsingRealTime ? time.UnscaledDeltaTime() : time.DeltaTime()));
}

void SkeletonGraphic::Populate(DrawList& list, const Rect& /*rect*/, const Affine& localToTarget,
                               float alpha) const
{
    const Color tint = GetColor();
    if (tint.a * alpha <= 0.0f)
    {
        return;
    }
    _figure.ForEachQuad(
        [&](const PosedQuad& quad)
        {
            const Texture* texture = quad.sprite->GetTexture();
            // The inherited alpha touches only the alpha channel: a tint, quad and inherited alpha
            // of 0.5 each give 0.125.
            const Color shown{tint.r * quad.color.r, tint.g * quad.color.g, tint.b * quad.color.b,
                              tint.a * quad.color.a * alpha};
            if (texture == nullptr || shown.a <= 0.0f)
            {
                return;
            }
            DrawList::Corners target;
            for (std::size_t c = 0; c < 4; ++c)
            {
                // Scaling comes before localToTarget, so it works about the object's origin.
                const Vec3 mapped = localToTarget.TransformPoint(
                    {quad.corners[c].x * _scale, quad.corners[c].y * _scale, 0.0f});
                target[c] = {mapped.x, mapped.y};
            }
            list.AddQuad(texture, target, quad.sprite->Uv(), shown);
        });
}

Rect SkeletonGraphic::PosedBounds() const
{
    const SkeletonFigure::Bounds bounds = _figure.PosedBounds();
    if (bounds.isEmpty)
    {
        return {};
    }
    const Vec2 a = bounds.min * _scale;
    const Vec2 b = bounds.max * _scale;
    // A negative scale swaps the corners, so they are sorted again: min (1, 1) and max (3, 4) at
    // scale -2 become (-6, -8) to (-2, -2).
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                            {std::max(a.x, b.x), std::max(a.y, b.y)});
}

// Tests the posed box, not the layout rectangle, so the area that takes hits moves with the
// animation.
bool SkeletonGraphic::HitTest(const Rect& /*rect*/, Vec2 localPoint) const
{
    const Rect bounds = PosedBounds();
    return !bounds.IsEmpty() && bounds.Contains(localPoint);
}

} // namespace engine
