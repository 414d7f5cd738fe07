#include "ui/behaviours/TemporaryScaler.h"

#include "engine/Transform.h"

namespace game
{

void TemporaryScaler::OnStart()
{
    _originalScale = GetTransform().LocalScale();
    GetTransform().SetLocalScale(
        {_newScale * _originalScale.x, _newScale * _originalScale.y, 1.0f});
    _hasStarted = true;
}

void TemporaryScaler::OnDestroy()
{
    // A scaler removed before it started never changed the scale.
    if (_hasStarted)
    {
        GetTransform().SetLocalScale(_originalScale);
    }
}

} // namespace game
