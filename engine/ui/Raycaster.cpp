/*
 * Turns a screen point into a list of hits by carrying a line through that point into the local
 * space of the things drawn there. RaycastAll has the collector gather the scene first, since the
 * sort orders and entries read afterwards come from it, then walks those orders backwards to add
 * front hits first. Canvases on the screen and in the world share HitCanvas and differ only in the
 * camera and target transform passed in. Raycast runs the same full query and keeps the first hit.
 */
#include "engine/ui/Raycaster.h"

#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneCollector.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace engine
{

void Raycaster::RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& results)
{
    results.clear();
    SceneCollector& collector = _render.Collector();
    collector.Collect();

    collector.SortScreenCanvases(_order);
    // Screen-space canvases are already laid out in screen pixels, so they go with a default
    // transform and no camera.
    const Affine screenPixels;
    for (std::size_t i = _order.size(); i-- > 0;)
    {
        HitCanvas(_order[i], screenPoint, nullptr, screenPixels, results);
    }

    Camera* camera = _render.MainCamera();
    // Without a main camera the hits on screen-space canvases still stand.
    if (camera == nullptr)
    {
        return;
    }
    const Affine worldToTarget = camera->WorldToTarget();
    collector.SortWorld(worldToTarget, _order);
    const auto entries = collector.WorldEntries();
    for (std::size_t i = _order.size(); i-- > 0;)
    {
        const WorldEntry& entry = entries[_order[i]];
        if (entry.kind == WorldEntry::Kind::Canvas)
        {
            HitCanvas(entry.index, screenPoint, camera, worldToTarget, results);
            continue;
        }
        const CollectedSprite& sprite = collector.Sprites()[entry.index];
        if (!sprite.renderer->IsRaycastTarget())
        {
            continue;
        }
        const auto local = ScreenPointToLocal(sprite.localToWorld, screenPoint, camera);
        if (local && sprite.renderer->LocalBounds().Contains({local->x, local->y}))
        {
            results.push_back(
                {&sprite.renderer->Object(), camera, sprite.localToWorld.TransformPoint(*local)});
        }
    }
}

std::optional<RaycastResult> Raycaster::Raycast(Vec2 screenPoint)
{
    RaycastAll(screenPoint, _results);
    if (_results.empty())
    {
        return std::nullopt;
    }
    return _results.front();
}

std::optional<Vec3> Raycaster::ScreenPointToLocal(const Affine& localToWorld, Vec2 screenPoint,
                                                  const Camera* camera)
{
    Vec3 origin{screenPoint.x, screenPoint.y, 0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};
    if (camera != nullptr)
    {
        origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
        direction = camera->Forward();
    }
    // The line is moved into the object's space, where the hit is simply the place its z becomes
    // 0. With from.z = -10 and along.z = 2, t is 5, and x and y advance by five times the
    // direction.
    const Affine worldToLocal = localToWorld.Inverse();
    const Vec3 from = worldToLocal.TransformPoint(origin);
    const Vec3 along = worldToLocal.TransformVector(direction);
    if (std::fabs(along.z) < 1e-6f)
    {
        return std::nullopt;
    }
    const float t = -from.z / along.z;
    return Vec3{from.x + along.x * t, from.y + along.y * t, 0.0f};
}

void Raycaster::HitCanvas(std::uint32_t canvas, Vec2 screenPoint, Camera* camera,
                          const Affine& worldToTarget, std::vector<RaycastResult>& results)
{
    SceneCollector& collector = _render.Collector();
    const CollectedCanvas& collected = collector.Canvases()[canvas];
    const auto graphics = collector.Graphics();
    // endGraphic is one past the last. Testing before the decrement lets an empty range, or one
    // starting at 0, end without the unsigned index wrapping.
    for (std::uint32_t i = collected.endGraphic; i-- > collected.firstGraphic;)
    {
        const CollectedGraphic& graphic = graphics[i];
        if (!graphic.isRaycastable || !graphic.graphic->IsRaycastTarget())
        {
            continue;
        }
        // A negative clip index means no mask applies. The mask is compared in target space, so
        // the screen point needs no conversion.
        if (graphic.clip >= 0 &&
            !collector.ClipInTarget(graphic.clip, worldToTarget).Contains(screenPoint))
        {
            continue;
        }
        const auto local = ScreenPointToLocal(graphic.localToWorld, screenPoint, camera);
        if (local && graphic.graphic->HitTest(graphic.rect, {local->x, local->y}))
        {
            results.push_back(
                {&graphic.graphic->Object(), camera, graphic.localToWorld.TransformPoint(*local)});
        }
    }
}

} // namespace engine
