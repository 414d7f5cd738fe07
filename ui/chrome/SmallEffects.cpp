/*
 * Creates small effects from asset packs: a recharge flourish, a glow behind a card and a named
 * effect placed on an object. The factories turn a thrown loading error into a log entry and a
 * null result, so callers test for null instead of catching. Only the flourish acts over time:
 * enabling sets a flag, the next update starts a grow, spin and shrink sequence, and its last step
 * turns the object off.
 */
#include "ui/chrome/SmallEffects.h"

#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"

#include <exception>
#include <string>

namespace game
{
namespace
{

constexpr engine::Vec2 TRAIL_SIZE{260.0f, 260.0f};
constexpr float TRAIL_ALPHA = 0.55f;

} // namespace

RechargeVfx* RechargeVfx::Create()
{
    try
    {
        RechargeVfx* vfx = Assets::EffectAssetsLoader.CreateComponent<RechargeVfx>(
            EffectsAssets::RechargeVfx, true);
        // A template without the component does not throw, so it is logged here, and the null then
        // goes to the caller.
        if (vfx == nullptr)
        {
            engine::Log::Error(std::string("recharge flourish: the template \"") +
                               EffectsAssets::RechargeVfx + "\" carries no RechargeVfx");
        }
        return vfx;
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("recharge flourish \"") + EffectsAssets::RechargeVfx +
                           "\": " + error.what());
        return nullptr;
    }
}

void RechargeVfx::AddTo(engine::SceneObject& root)
{
    root.AddComponent<RechargeVfx>();
}

void RechargeVfx::OnUpdate()
{
    if (_isDue)
    {
        // Cleared before the flourish starts, so one enabling plays it once. Turning the object on
        // again sets the flag anew.
        _isDue = false;
        Flourish();
    }
}

void RechargeVfx::Flourish()
{
    engine::SceneObject& object = Object();
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    // The object may have been turned off and on in the middle of a flourish; tweens still aimed
    // at it would compete with the new ones for its scale.
    tweens.Kill(object);
    object.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    const engine::Handle<engine::SceneObject> self(object);
    engine::Sequence& flourish = tweens.CreateSequence();
    // The steps run one after another: 0.2 + 0.5 + 0.2 = 0.9 seconds. The spin of 2000 degrees is
    // five full turns and 200 degrees more, and Flourish does not reset the rotation, so a replay
    // begins from the angle the last one reached.
    flourish.Append(engine::ScaleTo(tweens, object, 1.0f, GROW_SECONDS))
        .Append(engine::BlendableLocalRotateBy(tweens, object, {0.0f, 0.0f, SPIN_DEGREES},
                                               SPIN_SECONDS))
        .Append(engine::ScaleTo(tweens, object, 0.0f, SHRINK_SECONDS))
        .AppendCallback(
            [self]
            {
                // The object may be gone by the end of the sequence, hence the handle.
                if (engine::SceneObject* live = self.Get())
                {
                    live->SetActive(false);
                }
            });
}

TrailHost* TrailHost::Create(engine::SceneObject& parent)
{
    try
    {
        TrailHost* trail =
            Assets::CoreUiAssets.CreateComponent<TrailHost>(CoreUiAssetsLoader::TRAIL_HOST, true);
        if (trail == nullptr)
        {
            engine::Log::Error(std::string("trail: the template \"") +
                               CoreUiAssetsLoader::TRAIL_HOST + "\" carries no TrailHost");
            return nullptr;
        }
        // The world position is not kept here; the zero local position below then puts the glow on
        // the parent's origin.
        trail->Object().SetParent(&parent, false);
        trail->Object().GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        // Behind the card it follows.
        trail->Object().SetAsFirstSibling();
        return trail;
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("trail \"") + CoreUiAssetsLoader::TRAIL_HOST +
                           "\": " + error.what());
        return nullptr;
    }
}

engine::SceneObject& TrailHost::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::TRAIL_HOST);
    auto& glow = root.AddComponent<engine::Image>();
    glow.SetSprite(ChromeTemplates::CoreSprite("glow"));
    // Only the three colour channels come from the palette. The alpha of 0.55 is set here, so the
    // glow stays translucent.
    glow.SetColor(engine::Color{ArtPalette::GOLD.r, ArtPalette::GOLD.g, ArtPalette::GOLD.b,
                                TRAIL_ALPHA});
    // The glow moves with a card and must not catch taps meant for what it overlaps.
    glow.SetRaycastTarget(false);
    glow.GetRectTransform().SetSizeDelta(TRAIL_SIZE);
    // The component has no state or behaviour of its own; it lets Create ask for the template's
    // object by type.
    root.AddComponent<TrailHost>();
    return root;
}

engine::SceneObject* FxHelper::CreateFxOnObject(std::string_view fxPath,
                                                engine::SceneObject& parent)
{
    try
    {
        engine::SceneObject& fx = Assets::EffectAssetsLoader.CreateGameObject(
            fxPath, parent.GetTransform().Position(), true);
        // The world transform is kept while the parent changes, so the effect does not take on the
        // parent's scale. The zero local position then removes any offset that is left.
        fx.SetParent(&parent, true);
        fx.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        return &fx;
    }
    catch (const std::exception& error)
    {
        engine::Log::Error("effect \"" + std::string(fxPath) + "\": " + error.what());
        return nullptr;
    }
}

} // namespace game
