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

// The opening at scale 1, ringed by a soft rim; the dark frame around it reaches this far out
// from the opening's edge, so that it still covers the screen at the smallest scale in use.
constexpr float OPENING = 300.0f;
constexpr float FRAME_REACH = 12000.0f;
constexpr engine::Vec2 ROOT_SIZE{5000.0f, 3500.0f};
constexpr float SHEET_OPACITY = 0.6f;

// One dark piece of the frame around the opening: its centre and size in the opening's units.
void FramePiece(engine::SceneManager& scenes, engine::SceneObject& frame, const char* name,
                engine::Vec2 centre, engine::Vec2 size)
{
    engine::SceneObject& piece = scenes.CreateObject(name, frame);
    auto& image = piece.AddComponent<engine::Image>();
    image.SetColor({0.0f, 0.0f, 0.0f, SHEET_OPACITY});
    image.SetRaycastTarget(false);
    image.GetRectTransform().SetSizeDelta(size);
    piece.GetTransform().SetLocalPosition({centre.x, centre.y, 0.0f});
}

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
    root.AddComponent<engine::RectTransform>().SetSizeDelta(ROOT_SIZE);
    engine::SceneObject& mask = scenes.CreateObject("CircleMask", root);
    auto& rim = mask.AddComponent<engine::Image>();
    rim.SetSprite(ChromeTemplates::CoreSprite("ping_icon"));
    rim.SetRaycastTarget(false);
    rim.GetRectTransform().SetSizeDelta({OPENING, OPENING});
    // The shade is four dark pieces around the opening, scaling with it: what the spotlight
    // points at stays clear and everything else dims.
    engine::SceneObject& frame = scenes.CreateObject("Shade", mask);
    const float half = OPENING / 2.0f;
    const float across = 2.0f * (FRAME_REACH + half);
    const float away = half + FRAME_REACH / 2.0f;
    FramePiece(scenes, frame, "Above", {0.0f, away}, {across, FRAME_REACH});
    FramePiece(scenes, frame, "Below", {0.0f, -away}, {across, FRAME_REACH});
    FramePiece(scenes, frame, "Left", {-away, 0.0f}, {FRAME_REACH, OPENING});
    FramePiece(scenes, frame, "Right", {away, 0.0f}, {FRAME_REACH, OPENING});
    // The corners of the opening close round it, so the target shows through a circle.
    engine::SceneObject& hole = scenes.CreateObject("Hole", frame);
    auto& corners = hole.AddComponent<engine::Image>();
    corners.SetSprite(ChromeTemplates::CoreSprite("spotlight_hole"));
    corners.SetColor({0.0f, 0.0f, 0.0f, SHEET_OPACITY});
    corners.SetRaycastTarget(false);
    corners.GetRectTransform().SetSizeDelta({OPENING, OPENING});
    auto& spotlight = root.AddComponent<UnmaskFocuser>();
    spotlight._circleMask = &mask;
    spotlight._shade = &frame;
    return root;
}

engine::SceneObject* UnmaskFocuser::CircleMask() const
{
    return _circleMask.Get();
}

engine::SceneObject* UnmaskFocuser::Shade() const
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
