/*
 * Plays a one-shot flash: an image pops up in scale while it fades, then listeners are told and
 * the object is destroyed. Create takes an instance from the effects pack and can swap its sprite;
 * the caller then runs Play, whose routine sees the object through to its end. An animation that
 * is never played is not cleaned up here.
 */
#include "ui/chrome/SpellAnimation.h"

#include "core/CoroutineHandler.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetPack.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include <exception>
#include <string>

namespace game
{
namespace
{

constexpr engine::Vec2 FLASH_SIZE{320.0f, 320.0f};

} // namespace

SpellAnimation* SpellAnimation::Create(std::string_view fxImageName)
{
    SpellAnimation* animation = nullptr;
    try
    {
        // The flag is false, unlike for the other effects, because this object is destroyed after
        // playing and not handed out again.
        animation = Assets::EffectAssetsLoader.CreateComponent<SpellAnimation>(
            Assets::EFFECTS_PREFAB_SPELLANIMATION, false);
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("spell animation \"") +
                           Assets::EFFECTS_PREFAB_SPELLANIMATION + "\": " + error.what());
        return nullptr;
    }
    if (animation == nullptr)
    {
        engine::Log::Error(std::string("spell animation: the template \"") +
                           Assets::EFFECTS_PREFAB_SPELLANIMATION + "\" carries no SpellAnimation");
        return nullptr;
    }
    // An empty name keeps the sprite the template came with.
    if (!fxImageName.empty())
    {
        const engine::Sprite* sprite = nullptr;
        try
        {
            // A lookup that throws counts as not found: the sprite stays null, and the log entry
            // below covers both cases.
            sprite = Assets::Effects().FindSprite(fxImageName);
        }
        catch (const std::exception&)
        {
        }
        if (sprite == nullptr)
        {
            engine::Log::Error("spell animation: no sprite \"" + std::string(fxImageName) +
                               "\" in the effects pack");
        }
        // A missing sprite is not fatal. The animation is still returned and plays with the image
        // it already has.
        if (engine::Image* image = animation->FxImage(); image != nullptr && sprite != nullptr)
        {
            image->SetSprite(sprite);
        }
    }
    return animation;
}

engine::SceneObject& SpellAnimation::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(Assets::EFFECTS_PREFAB_SPELLANIMATION);
    auto& group = root.AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    auto& image = root.AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    image.GetRectTransform().SetSizeDelta(FLASH_SIZE);
    auto& animation = root.AddComponent<SpellAnimation>();
    // Create reaches the image through this handle to swap the sprite, and the routine reaches the
    // group through the next one to fade.
    animation._fxImage = &image;
    animation._group = &group;
    return root;
}

engine::RoutineHandle SpellAnimation::Play()
{
    // The routine runs on the view locator, or on the shared handler when there is none. It does
    // not run on the animation, which it turns off and destroys before it ends.
    engine::Component* host = ViewLocator::Instance();
    if (host == nullptr)
    {
        host = &CoroutineHandler::Instance();
    }
    return host->StartRoutine(StartAnimation(engine::Handle<SpellAnimation>(this)));
}

engine::Routine SpellAnimation::StartAnimation(engine::Handle<SpellAnimation> animation)
{
    if (!animation)
    {
        co_return;
    }
    engine::SceneObject& object = animation->Object();
    engine::Tweens& tweens = animation->Scenes().GetEngine().GetTweens();
    object.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    // The pop is not waited for. It runs beside the fade, so the fade alone decides how long the
    // routine lasts.
    engine::ScaleTo(tweens, object, POP_SCALE, POP_SECONDS).SetEase(engine::Ease::OutFlash);
    engine::TweenHandle fade;
    if (engine::CanvasGroup* group = animation->_group.Get())
    {
        fade = engine::FadeTo(tweens, *group, 0.0f, FADE_SECONDS).GetHandle();
    }
    else
    {
        // Without a canvas group an empty delayed call of the same length takes the place of the
        // fade, so the wait below and the completion event keep their timing.
        fade = tweens.DelayedCall(FADE_SECONDS, [] {}).SetTarget(object).GetHandle();
    }
    co_await fade;
    // The object may have been destroyed during the wait; in that case listeners are not told.
    if (!animation)
    {
        co_return;
    }
    // Raised while the animation is still alive, so listeners can read it, but they must not keep
    // the reference. A listener may destroy the animation, which is why the handle is tested once
    // more afterwards.
    animation->_animationCompleted.Raise(*animation);
    if (animation)
    {
        // Never handed out again, so it goes rather than waiting in the scene.
        animation->Object().SetActive(false);
        animation->Scenes().Destroy(animation->Object());
    }
}

engine::Image* SpellAnimation::FxImage() const
{
    return _fxImage.Get();
}

void SpellAnimation::OnStart()
{
    // Set at start, so it replaces a local position given to the object before then. It counts
    // from whatever parent the object has by that time.
    Object().GetTransform().SetLocalPosition(StartPositionLocal);
}

} // namespace game
