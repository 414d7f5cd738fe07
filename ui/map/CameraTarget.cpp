#include "ui/map/CameraTarget.h"

#include "audio/Sounds.h"
#include "core/CameraUtil.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"

#include <algorithm>
#include <utility>

namespace game
{

void CameraTarget::GrabFocus(Bounds bounds)
{
    _bounds = std::move(bounds);
    Sounds::PlaySound(Sounds::MAP_SLIDE_TO_NODE);
    if (engine::Camera* camera = CameraUtil::MainCamera())
    {
        _from = camera->Object().GetTransform().Position();
    }
    _time = 0.0;
    _isGrabbing = true;
    _hasFocus = false;
}

void CameraTarget::OnLateUpdate()
{
    engine::Camera* camera = CameraUtil::MainCamera();
    if (!_isGrabbing || camera == nullptr)
    {
        return;
    }
    const double dt = GetTime().DeltaTime();
    const engine::Vec3 at = GetTransform().Position();
    engine::Vec2 wanted{at.x, at.y};
    if (_bounds)
    {
        wanted = _bounds(wanted);
    }
    const engine::Vec3 target{wanted.x, wanted.y, CameraUtil::REST_POSITION.z};
    engine::Transform& eye = camera->Object().GetTransform();
    if (!_hasFocus)
    {
        _time += dt;
        const auto t = static_cast<float>(std::min(_time / FOCUS_SECONDS, 1.0));
        eye.SetPosition(
            engine::Vec3::Lerp(_from, target, engine::EaseValue(engine::Ease::OutQuad, t)));
        _hasFocus = t >= 1.0f;
        return;
    }
    eye.SetPosition(target);
}

} // namespace game
