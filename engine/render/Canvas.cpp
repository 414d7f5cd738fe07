#include "engine/render/Canvas.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/render/RectTransform.h"

namespace engine
{

void Canvas::SetRenderMode(RenderMode mode)
{
    _renderMode = mode;
    if (mode == RenderMode::WorldSpace)
    {
        // Its rectangle is its own again, laid out from its size delta.
        GetRectTransform()._isDrivenByCanvas = false;
    }
}

float Canvas::ScaleFactor() const
{
    if (_renderMode == RenderMode::WorldSpace)
    {
        return 1.0f;
    }
    return ScaleFactorFor(Scenes().GetEngine().GetScreen().Height());
}

float Canvas::ScaleFactorFor(int screenHeight) const
{
    if (_referenceResolution.y <= 0.0f || screenHeight <= 0)
    {
        return 1.0f;
    }
    return static_cast<float>(screenHeight) / _referenceResolution.y;
}

RectTransform& Canvas::GetRectTransform()
{
    if (auto* rect = Object().GetComponent<RectTransform>())
    {
        return *rect;
    }
    return Object().AddComponent<RectTransform>();
}

void Canvas::OnCreate()
{
    GetRectTransform();
}

void Canvas::FitScreen(int width, int height)
{
    const float scale = ScaleFactorFor(height);
    GetRectTransform().DriveByCanvas(
        {static_cast<float>(width) / scale, static_cast<float>(height) / scale});

    Transform& transform = GetTransform();
    const Vec3 centre{static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f, 0.0f};
    const SceneObject* parent = Object().Parent();
    if (parent == nullptr)
    {
        transform.SetLocalPosition(centre);
        // Setting a rotation works out its angles; skip it in the usual case.
        if (!(transform.LocalRotation() == Quaternion::Identity()))
        {
            transform.SetLocalRotation(Quaternion::Identity());
        }
        transform.SetLocalScale({scale, scale, 1.0f});
        return;
    }
    // Under a parent the canvas still covers the screen, whatever the parent's transform.
    transform.SetPosition(centre);
    transform.SetRotation(Quaternion::Identity());
    const Vec3 parentScale = parent->GetTransform().LossyScale();
    auto divide = [](float value, float by) { return by != 0.0f ? value / by : value; };
    transform.SetLocalScale(
        {divide(scale, parentScale.x), divide(scale, parentScale.y), divide(1.0f, parentScale.z)});
}

} // namespace engine
