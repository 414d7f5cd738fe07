#include "narration/tutorial/UnmaskFocuser.h"

#include "audio/AudioHost.h"
#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "ui/chrome/ChromeTemplates.h"

namespace game
{
namespace
{

// The dark sheet is larger than any screen; the opening is a soft disc of this size at scale 1.
constexpr engine::Vec2 SHEET_SIZE{5000.0f, 3500.0f};
constexpr engine::Vec2 OPENING_SIZE{300.0f, 300.0f};
constexpr float SHEET_OPACITY = 0.6f;

engine::SceneObject* MainUi()
{
    const ViewLocator* directory = ViewLocator::Instance();
    return directory != nullptr ? directory->MainUi.Get() : nullptr;
}

} // namespace

UnmaskFocuser* UnmaskFocuser::Create()
{
    auto* spotlight = ChromeTemplates::Take<UnmaskFocuser>(
        Assets::CoreUiAssets, CoreUiAssetsLoader::UnmaskFocuser, "spotlight", true);
    if (spotlight == nullptr)
    {
        return nullptr;
    }
    if (engine::SceneObject* parent = MainUi())
    {
        spotlight->Object().SetParent(parent, false);
    }
    if (engine::SceneObject* mask = spotlight->CircleMask())
    {
        mask->GetTransform().SetLocalScale({MAX_SCALE, MAX_SCALE, 1.0f});
    }
    return spotlight;
}

engine::SceneObject& UnmaskFocuser::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::UnmaskFocuser);
    root.AddComponent<engine::RectTransform>().SetSizeDelta(SHEET_SIZE);
    engine::SceneObject& mask = scenes.CreateObject("CircleMask", root);
    auto& opening = mask.AddComponent<engine::Image>();
    opening.SetSprite(ChromeTemplates::CoreSprite("ping_icon"));
    opening.SetRaycastTarget(false);
    opening.GetRectTransform().SetSizeDelta(OPENING_SIZE);
    engine::SceneObject& sheet = scenes.CreateObject("Shade", mask);
    auto& shade = sheet.AddComponent<engine::Image>();
    shade.SetColor({0.0f, 0.0f, 0.0f, SHEET_OPACITY});
    shade.SetRaycastTarget(false);
    // The sheet scales with the opening, so it is sized to stay larger than the screen when
    // the opening is at its smallest.
    shade.GetRectTransform().SetSizeDelta(SHEET_SIZE);
    auto& spotlight = root.AddComponent<UnmaskFocuser>();
    spotlight._circleMask = &mask;
    spotlight._shade = &shade;
    return root;
}

engine::SceneObject* UnmaskFocuser::CircleMask() const
{
    return _circleMask.Get();
}

engine::Image* UnmaskFocuser::Shade() const
{
    return _shade.Get();
}

UnmaskFocuser& UnmaskFocuser::ShowFocus(engine::SceneObject& target, float finalScale,
                                        std::optional<engine::Vec2> adjustPosition)
{
    Sounds::PlaySound(Sounds::SHOW_TUTORIAL_ELEMENT);
    CoroutineHandler::Instance().StartRoutine(
        FocusOn(engine::Handle<engine::SceneObject>(target), finalScale, adjustPosition, nullptr));
    return *this;
}

engine::Routine UnmaskFocuser::FocusOn(engine::Handle<engine::SceneObject> target, float finalScale,
                                       std::optional<engine::Vec2> adjustPosition,
                                       engine::Handle<engine::SceneObject> parent)
{
    _duckAmbiences = Sounds::LoopSound(Sounds::DUCK_AMBIENCES_SNAPSHOT);
    AudioHost::Get().Start(_duckAmbiences);
    engine::SceneObject* aim = target.Get();
    if (aim == nullptr)
    {
        co_return;
    }
    engine::SceneObject* home = parent.Get() != nullptr ? parent.Get() : aim->Parent();
    Object().SetParent(home, true);
    engine::Vec3 position = aim->GetTransform().Position();
    if (adjustPosition.has_value())
    {
        position.x += adjustPosition->x;
        position.y += adjustPosition->y;
    }
    Object().GetTransform().SetPosition(position);
    engine::SceneObject* mask = CircleMask();
    if (mask == nullptr)
    {
        co_return;
    }
    const engine::TweenHandle close =
        engine::ScaleTo(Scenes().GetEngine().GetTweens(), *mask, finalScale, FOCUS_SECONDS)
            .SetIgnoreTimeScale()
            .GetHandle();
    co_await close;
}

void UnmaskFocuser::Dismiss()
{
    Sounds::PlaySound(Sounds::DISMISS_TUTORIAL_ELEMENT);
    engine::AudioSystem& audio = AudioHost::Get();
    audio.Stop(_duckAmbiences, engine::StopMode::Immediate);
    audio.Release(_duckAmbiences);
    _duckAmbiences = {};
    engine::SceneObject* mask = CircleMask();
    if (mask == nullptr)
    {
        Object().SetActive(false);
        return;
    }
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    tweens.Kill(*mask);
    const engine::Handle<engine::SceneObject> root(Object());
    engine::ScaleTo(tweens, *mask, MAX_SCALE, FOCUS_SECONDS)
        .SetIgnoreTimeScale()
        .OnComplete(
            [root]
            {
                if (engine::SceneObject* live = root.Get())
                {
                    live->SetActive(false);
                }
            });
}

} // namespace game
