/*
 * Finds the camera in use and builds the shake and the position query on that lookup. The view
 * directory's camera takes precedence over the render system's, and both operations tolerate a
 * null result. The shake outlives the call that starts it, so its completion step looks the camera
 * up again.
 */
#include "core/CameraUtil.h"

#include "core/EngineHost.h"
#include "core/ViewLocator.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tween.h"

namespace game
{
namespace
{

constexpr double PUNCH_DURATION = 0.7;
constexpr float PUNCH_STRENGTH = 60.0f;
constexpr int PUNCH_VIBRATO = 10;
constexpr float PUNCH_RANDOMNESS = 90.0f;

} // namespace

engine::Camera* CameraUtil::MainCamera()
{
    // Checked first because EngineHost::Get throws when no engine is installed.
    if (!EngineHost::IsInstalled())
    {
        return nullptr;
    }
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        // A directory may exist without a live camera; the lookup then falls through to the render
        // system.
        if (engine::Camera* camera = directory->MainCamera.Get())
        {
            return camera;
        }
    }
    // Outside the game scene (tests, the boot) the camera drawing the screen first stands in.
    return EngineHost::Get().GetRenderSystem().MainCamera();
}

void CameraUtil::PunchCamera()
{
    engine::Camera* camera = MainCamera();
    if (camera == nullptr)
    {
        return;
    }
    // The callback holds a handle, not the pointer, because the camera can be destroyed during the
    // 0.7 s shake.
    const engine::Handle<engine::Camera> shaken(camera);
    engine::ShakeCamera(EngineHost::Get().GetTweens(), *camera, PUNCH_DURATION, PUNCH_STRENGTH,
                        PUNCH_VIBRATO, PUNCH_RANDOMNESS)
        .OnComplete(
            [shaken]
            {
                if (engine::Camera* live = shaken.Get(); live != nullptr)
                {
                    live->GetTransform().SetPosition(REST_POSITION);
                }
            });
}

engine::Vec3 CameraUtil::MainCameraPosition2D()
{
    engine::Camera* camera = MainCamera();
    if (camera == nullptr)
    {
        return {};
    }
    const engine::Vec3 position = camera->GetTransform().Position();
    return {position.x, position.y, 0.0f};
}

} // namespace game
