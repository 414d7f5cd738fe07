/*
 * Flies an icon to a point as a coroutine, with a tween doing the movement and the routine only
 * waiting for it. The two share a heap-allocated flag that the tween's completion callback sets,
 * and both reach the icon through a handle because it may be destroyed mid-flight.
 */
#include "ui/views/UnitMotion.h"

#include "audio/Sounds.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"

#include <memory>

namespace game
{

float UnitMotion::AnimationSpeed()
{
    const auto& save = Storage::Instance().ActiveSave;
    // A stored speed of zero or below also falls back to 1, which keeps the division in
    // FlyAttackIcon valid.
    return save != nullptr && save->AnimationSpeed > 0.0f ? save->AnimationSpeed : 1.0f;
}

engine::Routine UnitMotion::FlyAttackIcon(engine::SceneObject* icon, engine::Vec3 destination)
{
    if (icon == nullptr)
    {
        co_return;
    }
    engine::Handle<engine::SceneObject> handle(icon);
    // Read before the tween starts, since the callback needs the starting position to put the icon
    // back.
    const engine::Vec3 home = icon->GetTransform().Position();
    Sounds::PlaySound(Sounds::WHOOSH_ATK_ICON);
    auto arrived = std::make_shared<bool>(false);
    // Speed divides the duration: at speed 2 the flight takes 0.15 instead of 0.3.
    engine::MoveTo(icon->Manager().GetEngine().GetTweens(), *icon, destination,
                   0.3 / static_cast<double>(AnimationSpeed()))
        .SetEase(engine::Ease::InBack)
        .OnComplete(
            [handle, home, arrived]
            {
                *arrived = true;
                if (engine::SceneObject* live = handle.Get())
                {
                    live->GetTransform().SetPosition(home);
                    live->SetActive(false);
                }
            });
    // The predicate is a named local and the awaited one only refers to it: g++ 12 destroys the
    // captures of a lambda built inside the co_await expression twice when the routine ends.
    const auto landed = [handle, arrived] { return *arrived || handle.Get() == nullptr; };
    // Testing the handle as well as the flag lets the routine end if the icon is destroyed before
    // the tween completes.
    co_await engine::WaitUntil([&landed] { return landed(); });
}

} // namespace game
