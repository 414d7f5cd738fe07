#include "ui/chrome/UiSpaceBottomBar.h"

#include "core/DebounceHelper.h"
#include "core/ViewLocator.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/RectTransform.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <cstdio>
#include <utility>

namespace game
{
namespace
{

engine::RectTransform& RectOf(engine::SceneObject& object)
{
    auto* rect = object.GetComponent<engine::RectTransform>();
    return rect != nullptr ? *rect : object.AddComponent<engine::RectTransform>();
}

} // namespace

UiSpaceBottomBar& UiSpaceBottomBar::Show()
{
    engine::SceneObject& object = Object();
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        if (engine::SceneObject* canvas = directory->UiSpaceCanvasObject())
        {
            object.SetParent(canvas, true);
        }
    }
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    tweens.Kill(object);
    engine::RectTransform& rect = RectOf(object);
    rect.SetSizeDelta({WIDTH, HEIGHT});
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    object.GetTransform().SetPositionY(START_Y);
    object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    _isSlidingOut = false;
    engine::Tween& slide = engine::AnchorMoveYTo(tweens, rect, _endY, SLIDE_SECONDS);
    slide.SetIgnoreTimeScale(IgnoreTimescale);
    _currentAnimation = slide.GetHandle();
    return *this;
}

void UiSpaceBottomBar::Dismiss()
{
    engine::SceneObject& object = Object();
    if (!object.IsActiveInHierarchy())
    {
        return;
    }
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    tweens.Kill(object);
    _isSlidingOut = true;
    const engine::Handle<UiSpaceBottomBar> bar(this);
    engine::Tween& slide = engine::MoveYTo(tweens, object, START_Y, SLIDE_SECONDS);
    slide.SetEase(engine::Ease::InBack)
        .SetIgnoreTimeScale(IgnoreTimescale)
        .OnComplete(
            [bar]
            {
                if (UiSpaceBottomBar* live = bar.Get())
                {
                    live->_currentAnimation = {};
                    live->_isSlidingOut = false;
                    live->Object().SetActive(false);
                }
            });
    _currentAnimation = slide.GetHandle();
}

bool UiSpaceBottomBar::IsAcceptingClicks() const
{
    return Object().IsActiveInHierarchy() && !_isSlidingOut;
}

void UiSpaceBottomBar::RunGuarded(const std::function<void()>& action)
{
    if (!action || !IsAcceptingClicks())
    {
        return;
    }
    char key[48];
    std::snprintf(key, sizeof key, "UiSpaceBottomBar-%p", static_cast<const void*>(this));
    // The action may dismiss the bar, or reuse it for another screen: run a copy.
    const std::function<void()> run = action;
    DebounceHelper::Instance().Debounce(key, run);
}

} // namespace game
