#include "ui/behaviours/DepthDependentShadow.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include <cmath>

namespace game
{

void DepthDependentShadow::OnStart()
{
    _originalScale = GetTransform().LocalScale().x;
    _shadow = engine::Handle<engine::SceneObject>(Object().FindChild("shadow"));
    _hasStarted = true;
}

void DepthDependentShadow::OnUpdate()
{
    engine::Transform& transform = GetTransform();
    const float z = transform.LocalPosition().z;
    if (engine::SceneObject* shadow = _shadow.Get(); shadow != nullptr)
    {
        shadow->GetTransform().SetLocalPosition({z, z, z});
    }
    const float scale = std::fabs(z) / DEPTH_PER_SCALE + _originalScale;
    transform.SetLocalScale({scale, scale, 1.0f});
}

void DepthDependentShadow::OnDestroy()
{
    // Removed before it ever started, it has changed nothing and its scale is unknown: leave
    // the view as it is rather than shrink it to nothing.
    if (!_hasStarted)
    {
        return;
    }
    GetTransform().SetLocalScale({_originalScale, _originalScale, 1.0f});
    if (engine::SceneObject* shadow = _shadow.Get(); shadow != nullptr)
    {
        shadow->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
}

} // namespace game
