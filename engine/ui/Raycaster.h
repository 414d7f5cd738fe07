#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine
{

class Camera;
class RenderSystem;
class SceneObject;

// One thing under a screen point that takes pointer hits.
struct RaycastResult
{
    SceneObject* object = nullptr;
    // The camera it is seen through; none on a screen-space canvas.
    Camera* camera = nullptr;
    // The point hit, in world space (screen pixels on a screen-space canvas).
    Vec3 worldPosition;
};

// Finds what is under a screen point through what is drawn: the screen-space canvases first
// (the top one first, and on each the last-drawn graphic first), then what the main camera
// draws, nearest first. Graphics count when they are raycast targets, not under a canvas group
// that lets hits through, and inside their masks; sprites count when they are raycast targets.
// The scene is walked afresh for every query, so the answer is as things are now.
class Raycaster
{
public:
    explicit Raycaster(RenderSystem& render) : _render(render) {}

    // Front-most first. The results hold plain pointers: use them before the scene changes.
    void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& results);
    std::optional<RaycastResult> Raycast(Vec2 screenPoint);

    // Where the line through a screen point (along the camera's view; straight into the screen
    // for a screen-space canvas, camera none) meets the plane z = 0 of an object's space.
    // None when the line runs along that plane.
    static std::optional<Vec3> ScreenPointToLocal(const Affine& localToWorld, Vec2 screenPoint,
                                                  const Camera* camera);

private:
    void HitCanvas(std::uint32_t canvas, Vec2 screenPoint, Camera* camera,
                   const Affine& worldToTarget, std::vector<RaycastResult>& results);

    RenderSystem& _render;
    std::vector<std::uint32_t> _order;
    std::vector<RaycastResult> _results;
};

} // namespace engine
