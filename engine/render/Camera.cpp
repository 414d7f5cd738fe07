#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace engine
{

const Texture* Camera::TargetTexture() const
{
    return _target.Get();
}

void Camera::SetTargetTexture(const Texture* target)
{
    if (target != nullptr && !target->IsRenderTarget())
    {
        Log::Error("Camera target '" + target->Name() + "' is not a render target");
        return;
    }
    _target = Handle<const Texture>(target);
}

Vec2 Camera::PixelSize() const
{
    if (const Texture* target = _target.Get())
    {
        return {static_cast<float>(target->Width()), static_cast<float>(target->Height())};
    }
    const Screen& screen = Scenes().GetEngine().GetScreen();
    return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

float Camera::PixelsPerUnit() const
{
    const float height = PixelSize().y;
    return _orthographicSize > 0.0f ? height / (2.0f * _orthographicSize) : 0.0f;
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const
{
    return WorldToTarget().TransformPoint(worldPoint);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPoint) const
{
    const Vec2 size = PixelSize();
    const float scale = PixelsPerUnit();
    if (scale <= 0.0f)
    {
        return ViewToWorld().TransformPoint({0.0f, 0.0f, screenPoint.z});
    }
    return ViewToWorld().TransformPoint({(screenPoint.x - size.x * 0.5f) / scale,
                                         (screenPoint.y - size.y * 0.5f) / scale, screenPoint.z});
}

Vec3 Camera::Forward() const
{
    return GetTransform().Rotation().Rotate({0.0f, 0.0f, 1.0f});
}

Affine Camera::WorldToTarget() const
{
    const Vec2 size = PixelSize();
    const float scale = PixelsPerUnit();
    Affine projection;
    projection.m[0][0] = scale;
    projection.m[1][1] = scale;
    projection.t = {size.x * 0.5f, size.y * 0.5f, 0.0f};
    return projection * ViewToWorld().Inverse();
}

Affine Camera::ViewToWorld() const
{
    const Transform& transform = GetTransform();
    return Affine::Trs(transform.Position(), transform.Rotation(), Vec3::One());
}

void Camera::OnEnable()
{
    Scenes().GetEngine().GetRenderSystem().Register(*this);
}

} // namespace engine
