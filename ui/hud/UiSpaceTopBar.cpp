#include "ui/hud/UiSpaceTopBar.h"

#include "core/ViewLocator.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/RectTransform.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game
{

UiSpaceTopBar& UiSpaceTopBar::ShowBar()
{
    engine::SceneObject& object = Object();
    object.SetActive(true);
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        if (engine::SceneObject* canvas = directory->UiSpaceCanvasObject())
        {
            object.SetParent(canvas, false);
        }
    }
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (rect == nullptr)
    {
        rect = &object.AddComponent<engine::RectTransform>();
        rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
    }
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
    rect->SetSizeDelta({0.0f, HEIGHT});
    object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    rect->SetAnchoredPosition({0.0f, START_Y});
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    tweens.Kill(object);
    _endY = _topMargin;
    _isSlidingOut = false;
    engine::Tween& slide = engine::AnchorMoveTo(tweens, *rect, {0.0f, _endY}, SLIDE_IN_SECONDS);
    slide.SetEase(engine::Ease::OutBack);
    _slide = slide.GetHandle();
    return *this;
}

void UiSpaceTopBar::DismissBar()
{
    engine::SceneObject& object = Object();
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    const engine::Handle<UiSpaceTopBar> bar(this);
    _isSlidingOut = true;
    engine::Tween& slide = engine::BlendableLocalMoveBy(
        tweens, object, {0.0f, SLIDE_OUT_DISTANCE, 0.0f}, SLIDE_OUT_SECONDS);
    slide.SetEase(engine::Ease::InBack)
        .OnComplete(
            [bar]
            {
                if (UiSpaceTopBar* live = bar.Get())
                {
                    live->_slide = {};
                    live->_isSlidingOut = false;
                    live->OnDismissComplete();
                    live->Object().SetActive(false);
                }
            });
    _slide = slide.GetHandle();
}

} // namespace game
