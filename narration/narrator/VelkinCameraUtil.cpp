#include "narration/narrator/VelkinCameraUtil.h"

#include "core/EngineHost.h"
#include "core/MiscUtil.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game
{

engine::TweenHandle VelkinCameraUtil::ResetZoom()
{
    engine::Camera* camera = MainCamera();
    if (camera == nullptr || !EngineHost::IsInstalled())
    {
        return {};
    }
    return engine::OrthographicSizeTo(EngineHost::Get().GetTweens(), *camera,
                                      MiscUtil::CameraOrthoSize(), RESET_SECONDS)
        .GetHandle();
}

engine::TweenHandle VelkinCameraUtil::ResetView()
{
    engine::Camera* camera = MainCamera();
    if (camera == nullptr || !EngineHost::IsInstalled())
    {
        return {};
    }
    engine::SceneObject& object = camera->Object();
    const float z = object.GetTransform().Position().z;
    engine::MoveTo(EngineHost::Get().GetTweens(), object, {0.0f, 0.0f, z}, RESET_SECONDS);
    return ResetZoom();
}

} // namespace game
