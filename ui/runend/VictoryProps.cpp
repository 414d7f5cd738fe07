#include "ui/runend/VictoryProps.h"

#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/heroes/HeroWidgets.h"

namespace game
{
namespace
{

constexpr engine::Vec3 TELEVISION_UP{0.0f, 120.0f, 0.0f};
constexpr engine::Vec3 TELEVISION_DOWN{0.0f, -1600.0f, 0.0f};
constexpr engine::Color STATIC_GREY{0.55f, 0.58f, 0.62f, 1.0f};
constexpr engine::Color STATIC_DARK{0.30f, 0.32f, 0.36f, 1.0f};
constexpr engine::Color SCREEN_OFF{0.04f, 0.04f, 0.05f, 1.0f};
constexpr engine::Vec3 TEA_PLACE{0.0f, -80.0f, 0.0f};

engine::Handle<Television>& ShownTelevision()
{
    static engine::Handle<Television> shown;
    return shown;
}

engine::Handle<Tea>& ShownTea()
{
    static engine::Handle<Tea> shown;
    return shown;
}

engine::SceneObject* Stage()
{
    const ViewLocator* directory = ViewLocator::Instance();
    if (directory == nullptr)
    {
        return nullptr;
    }
    for (engine::SceneObject* layer : {directory->SpriteForeground.Get(), directory->MainUi.Get()})
    {
        if (layer != nullptr)
        {
            return layer;
        }
    }
    return nullptr;
}

engine::Tweens& TweensOf(const engine::Component& component)
{
    return component.Scenes().GetEngine().GetTweens();
}

} // namespace

Television* Television::Current()
{
    Television* television = ShownTelevision().Get();
    return television != nullptr && television->Object().IsActiveInHierarchy() ? television
                                                                               : nullptr;
}

Television* Television::Create()
{
    auto* television = ChromeTemplates::Take<Television>(
        Assets::DungeonTemplatesLoader, DungeonPrefabAssets::Television, "television");
    if (television == nullptr)
    {
        return nullptr;
    }
    engine::SceneObject& object = television->Object();
    if (engine::SceneObject* stage = Stage())
    {
        object.SetParent(stage, false);
    }
    object.GetTransform().SetLocalPosition(TELEVISION_DOWN);
    object.SetActive(true);
    object.SetAsLastSibling();
    ShownTelevision() = television;
    television->ShowPassiveIdle();
    return television;
}

engine::SceneObject& Television::BuildTemplate(engine::SceneManager& scenes)
{
    using namespace HeroWidgets;
    engine::SceneObject& root = scenes.CreateObject(DungeonPrefabAssets::Television);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({820.0f, 640.0f});
    // A wooden cabinet on two short legs, its round-cornered screen inset, two knobs beside it.
    for (float x : {-300.0f, 300.0f})
    {
        Panel(scenes, root, "Leg", {50.0f, 120.0f}, {x, -340.0f}, ArtPalette::BRASS_DARK);
    }
    engine::Image& cabinet = Panel(scenes, root, "Cabinet", {820.0f, 600.0f}, {}, ArtPalette::WOOD);
    engine::Image& screen =
        Panel(scenes, cabinet.Object(), "Screen", {600.0f, 470.0f}, {-70.0f, 0.0f}, STATIC_DARK);
    for (float y : {120.0f, -40.0f})
    {
        Panel(scenes, cabinet.Object(), "Knob", {70.0f, 70.0f}, {320.0f, y}, ArtPalette::BRASS);
    }
    auto& television = root.AddComponent<Television>();
    television._screen = screen.Object().FindChild("Face")->GetComponent<engine::Image>();
    return root;
}

engine::Routine Television::Rise()
{
    engine::TweenHandle rise =
        engine::LocalMoveTo(TweensOf(*this), Object(), TELEVISION_UP, RISE_SECONDS)
            .SetEase(engine::Ease::OutBack);
    co_await rise;
}

engine::Routine Television::Lower()
{
    const engine::Handle<Television> self(this);
    engine::TweenHandle lower =
        engine::LocalMoveTo(TweensOf(*this), Object(), TELEVISION_DOWN, RISE_SECONDS)
            .SetEase(engine::Ease::InBack);
    co_await lower;
    if (Television* live = self.Get())
    {
        live->Object().SetActive(false);
    }
}

void Television::ShowPassiveIdle()
{
    engine::Image* screen = Screen();
    if (screen == nullptr)
    {
        return;
    }
    TweensOf(*this).Kill(screen->Object());
    screen->SetColor(STATIC_DARK);
    // The static flickers between two greys for as long as the set is on.
    engine::ColorTo(TweensOf(*this), *screen, STATIC_GREY, 0.12)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void Television::ShowDefeat()
{
    engine::Image* screen = Screen();
    if (screen == nullptr)
    {
        return;
    }
    engine::Tweens& tweens = TweensOf(*this);
    tweens.Kill(screen->Object());
    screen->SetColor(ArtPalette::BLOOD);
    engine::ColorTo(tweens, *screen, SCREEN_OFF, DEFEAT_SECONDS).SetEase(engine::Ease::InQuad);
}

engine::Image* Television::Screen() const
{
    return _screen.Get();
}

Tea* Tea::Current()
{
    Tea* tea = ShownTea().Get();
    return tea != nullptr && tea->Object().IsActiveInHierarchy() ? tea : nullptr;
}

Tea* Tea::Create()
{
    auto* tea =
        ChromeTemplates::Take<Tea>(Assets::DungeonTemplatesLoader, DungeonPrefabAssets::Tea, "tea");
    if (tea == nullptr)
    {
        return nullptr;
    }
    engine::SceneObject& object = tea->Object();
    if (engine::SceneObject* stage = Stage())
    {
        object.SetParent(stage, false);
    }
    object.GetTransform().SetLocalPosition(TEA_PLACE);
    object.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    object.SetActive(true);
    object.SetAsLastSibling();
    ShownTea() = tea;
    engine::Tweens& tweens = TweensOf(*tea);
    tweens.Kill(object);
    engine::Sequence& show = tweens.CreateSequence();
    show.Append(engine::ScaleTo(tweens, object, 1.0f, POP_SECONDS).SetEase(engine::Ease::OutBack))
        .AppendCallback(
            [handle = engine::Handle<engine::SceneObject>(object), &tweens]
            {
                if (engine::SceneObject* live = handle.Get())
                {
                    // A gentle sway while the narrator speaks.
                    engine::LocalMoveYTo(tweens, *live, TEA_PLACE.y + 18.0f, 0.9)
                        .SetEase(engine::Ease::InOutSine)
                        .SetLoops(-1, engine::LoopType::Yoyo);
                }
            });
    show.SetTarget(object);
    return tea;
}

engine::SceneObject& Tea::BuildTemplate(engine::SceneManager& scenes)
{
    using namespace HeroWidgets;
    engine::SceneObject& root = scenes.CreateObject(DungeonPrefabAssets::Tea);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({360.0f, 300.0f});
    // A saucer, the cup with its tea showing at the brim, a handle and three wisps of steam.
    Panel(scenes, root, "Saucer", {360.0f, 36.0f}, {0.0f, -130.0f}, ArtPalette::STEEL);
    Panel(scenes, root, "Handle", {70.0f, 90.0f}, {150.0f, -20.0f}, ArtPalette::BONE);
    engine::Image& cup =
        Panel(scenes, root, "Cup", {240.0f, 200.0f}, {0.0f, -10.0f}, ArtPalette::BONE);
    Panel(scenes, cup.Object(), "Tea", {210.0f, 30.0f}, {0.0f, 82.0f}, ArtPalette::BRASS_DARK);
    for (float x : {-60.0f, 0.0f, 60.0f})
    {
        Panel(scenes, root, "Steam", {14.0f, 70.0f}, {x, 150.0f}, ArtPalette::STEEL_DARK);
    }
    root.AddComponent<Tea>();
    return root;
}

void Tea::Dismiss()
{
    engine::Tweens& tweens = TweensOf(*this);
    engine::SceneObject& object = Object();
    tweens.Kill(object);
    const engine::Handle<engine::SceneObject> handle(object);
    engine::ScaleTo(tweens, object, 0.0f, POP_SECONDS)
        .SetEase(engine::Ease::InBack)
        .OnComplete(
            [handle]
            {
                if (engine::SceneObject* live = handle.Get())
                {
                    live->SetActive(false);
                }
            });
}

} // namespace game
