/*
 * Mirrors a figure onto child objects, one sprite renderer per slot. OnUpdate advances the pose
 * and OnLateUpdate copies it to the parts through Sync, so changes made between the two show in
 * the same frame. _parts and _renderers are filled and emptied together and share the slot index.
 */
#include "engine/skeleton/SkeletonRenderer.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

#include <cmath>

namespace engine
{

SkeletonRenderer::SkeletonRenderer() = default;
SkeletonRenderer::~SkeletonRenderer() = default;

void SkeletonRenderer::SetSkeleton(SkeletonAsset asset)
{
    _figure.SetSkeleton(std::move(asset));
    // Syncing now gives the new skeleton its parts without waiting for the late update.
    Sync();
}

bool SkeletonRenderer::SetSkeleton(SkeletonLibrary& library, std::string_view name)
{
    if (!_figure.SetSkeleton(library, name))
    {
        return false;
    }
    Sync();
    return true;
}

void SkeletonRenderer::ClearSkeleton()
{
    _figure.ClearSkeleton();
    DropParts();
}

void SkeletonRenderer::OnUpdate()
{
    const Time& time = GetTime();
    _figure.Advance(
        static_cast<float>(_isUsingRealTime ? time.UnscaledDeltaTime() : time.DeltaTime()));
}

void SkeletonRenderer::OnLateUpdate()
{
    Sync();
}

void SkeletonRenderer::OnDestroy()
{
    // The parts are children of this object and go with it.
    _parts.clear();
    _renderers.clear();
}

void SkeletonRenderer::DropParts()
{
    for (const Handle<SceneObject>& part : _parts)
    {
        // A part may already be gone or on its way out, so each handle is resolved before it is
        // destroyed.
        if (SceneObject* object = part.Get(); object != nullptr && !object->IsBeingDestroyed())
        {
            Scenes().Destroy(*object);
        }
    }
    _parts.clear();
    _renderers.clear();
}

// Keeps the parts while their number matches and every handle still resolves; a single lost part
// rebuilds the whole set. Building needs a skeleton, which Sync checks first.
void SkeletonRenderer::EnsureParts(std::size_t count)
{
    bool isIntact = _parts.size() == count;
    for (std::size_t i = 0; isIntact && i < count; ++i)
    {
        isIntact = _parts[i] && _renderers[i];
    }
    if (isIntact)
    {
        return;
    }
    DropParts();
    const Skeleton* skeleton = _figure.GetSkeleton();
    for (std::size_t i = 0; i < count; ++i)
    {
        SceneObject& part = Scenes().CreateObject(skeleton->Data().Slots()[i].name, Object());
        _parts.emplace_back(&part);
        _renderers.emplace_back(&part.AddComponent<SpriteRenderer>());
    }
}

void SkeletonRenderer::Sync()
{
    const Skeleton* skeleton = _figure.GetSkeleton();
    if (skeleton == nullptr)
    {
        DropParts();
        return;
    }
    EnsureParts(skeleton->SlotCount());
    // ForEachQuad skips slots that show nothing, so every sprite is cleared first; otherwise a
    // hidden slot would keep its last picture.
    for (const Handle<SpriteRenderer>& renderer : _renderers)
    {
        renderer->SetSprite(nullptr);
    }
    _figure.ForEachQuad(
        [&](const PosedQuad& quad)
        {
            const Color color{_color.r * quad.color.r, _color.g * quad.color.g,
                              _color.b * quad.color.b, _color.a * quad.color.a};
            if (color.a <= 0.0f)
            {
                return;
            }
            // The part's transform is the one that takes the sprite's rectangle onto the quad.
            const Rect bounds = quad.sprite->LocalBounds();
            const Vec2 xAxis = (quad.corners[1] - quad.corners[0]) * (1.0f / bounds.width);
            const Vec2 yAxis = (quad.corners[3] - quad.corners[0]) * (1.0f / bounds.height);
            // The axes are the steps for one sprite unit, and the origin is where the sprite's (0,
            // 0) lands. For a rectangle at (-1, -1) sized 2 by 2, with corners 0, 1 and 3 at (4,
            // 4), (8, 4) and (4, 8), the axes are (2, 0) and (0, 2) and the origin is (6, 6).
            const Vec2 origin = quad.corners[0] - xAxis * bounds.x - yAxis * bounds.y;
            const float scaleX = std::hypot(xAxis.x, xAxis.y);
            // A quad with no width has no direction to turn to and would divide by zero below; its
            // part stays without a sprite.
            if (scaleX <= 0.0f)
            {
                return;
            }
            // The cross product keeps the part of yAxis square to xAxis, and its sign carries
            // mirroring: axes (0, 2) and (3, 0) give scaleX 2, a turn of 90 degrees and scaleY -3.
            const float scaleY = (xAxis.x * yAxis.y - xAxis.y * yAxis.x) / scaleX;
            constexpr float DEGREES = 180.0f / 3.14159265358979323846f;
            SpriteRenderer& renderer = *_renderers[static_cast<std::size_t>(quad.slot)];
            Transform& transform = renderer.GetTransform();
            // Local values are enough because the parts are children of this object, whose own
            // transform places the whole figure.
            transform.SetLocalPosition({origin.x, origin.y, 0.0f});
            transform.SetLocalEulerAngles({0.0f, 0.0f, std::atan2(xAxis.y, xAxis.x) * DEGREES});
            transform.SetLocalScale({scaleX, scaleY, 1.0f});
            renderer.SetSprite(quad.sprite);
            renderer.SetColor(color);
            renderer.SetSortingOrder(_sortingOrder);
        });
}

} // namespace engine
