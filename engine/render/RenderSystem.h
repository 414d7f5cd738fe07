#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/render/DrawList.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{

class Camera;
class SceneCollector;
class SceneManager;
class Screen;

// Turns the scene into the frame's draw list, once a frame after the updates. It lays the
// interface out, then draws: first every camera that renders into a texture, each into its
// own pass; then the screen, where the cameras without a target draw the sprites and
// world-space canvases (lowest depth first) and the screen-space canvases go over them. The
// engine owns it; the backend reads Frame() to put the frame on the screen.
class RenderSystem
{
public:
    RenderSystem(SceneManager& scenes, Screen& screen);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    void BuildFrame();
    // The list the last BuildFrame made.
    const DrawList& Frame() const { return _frame; }

    // Lays the interface out now, without drawing: for code that reads positions straight
    // after changing sizes or layout groups.
    void UpdateLayout();

    // The active camera drawing onto the screen with the lowest depth, or none.
    Camera* MainCamera();
    // The active cameras drawing onto the screen, lowest depth first (the frontmost draws
    // last). The list is rebuilt by each call.
    const std::vector<Camera*>& ScreenCameras();

    // The walk the drawing is made from, for hit tests through what is drawn.
    SceneCollector& Collector() { return *_collector; }

private:
    friend class Camera;

    // Cameras register when they are enabled; they are dropped once disabled or gone.
    void Register(Camera& camera);
    // The active cameras, drawing into textures or not, lowest depth first.
    void SortCameras(bool toScreen, std::vector<Camera*>& sorted);
    void DrawWorld(const Affine& worldToTarget);
    void DrawCanvas(std::uint32_t canvas, const Affine& worldToTarget);

    Screen& _screen;
    std::unique_ptr<SceneCollector> _collector;
    DrawList _frame;
    std::vector<Handle<Camera>> _cameras;
    std::vector<Camera*> _sortedCameras;
    std::vector<std::uint32_t> _order;
};

} // namespace engine
