#include "ui/chrome/UiConstants.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

#include <utility>

namespace game
{

void UiConstants::ActionButtons::AnimateButtonIn(engine::SceneObject& button,
                                                 std::function<void()> onComplete)
{
    engine::Transform& transform = button.GetTransform();
    engine::Vec3 local = transform.LocalPosition();
    local.z = DROP_FROM_Z;
    transform.SetLocalPosition(local);
    const engine::Vec3 world = transform.Position();
    engine::Tween& drop = engine::MoveTo(button.Manager().GetEngine().GetTweens(), button,
                                         {world.x, world.y, 0.0f}, DROP_SECONDS);
    if (onComplete)
    {
        drop.OnComplete(std::move(onComplete));
    }
}

} // namespace game
