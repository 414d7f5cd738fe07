#include "ui/debug/UnopenedMapViews.h"

#include "core/ActionTask.h"
#include "core/CoroutineHandler.h"
#include "core/EngineHost.h"
#include "core/Timeline.h"
#include "core/WaitForCoroutineTask.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetPack.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/SubDungeon.h"
#include "text/StringResource.h"
#include "text/strings/Misc.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/frontend/FrontendLook.h"
#include "ui/online/OnlineDialogParts.h"

#include <memory>
#include <string>

namespace game
{
namespace
{

constexpr engine::Vec2 BAND_SIZE{1920.0f, 300.0f};
constexpr engine::Vec2 LINE_SIZE{1400.0f, 100.0f};
constexpr engine::Vec3 NOW_ENTERING_AT{0.0f, 60.0f, 0.0f};
constexpr engine::Vec3 NAME_AT{0.0f, -60.0f, 0.0f};
constexpr engine::Vec2 NODE_SIZE{96.0f, 96.0f};

engine::Color Black(float alpha)
{
    return {0.0f, 0.0f, 0.0f, alpha};
}

engine::Vec3 WithX(engine::Vec3 position, float x)
{
    position.x = x;
    return position;
}

} // namespace

void NowEnteringPlacard::QueueCreateAndShow()
{
    Timeline::Instance().QueueAction(
        []
        {
            const GameState* run = CurrentRun::Meta();
            const SubDungeon* dungeon = run != nullptr ? run->CurrentDungeon() : nullptr;
            if (dungeon == nullptr)
            {
                return;
            }
            if (NowEnteringPlacard* placard = Create(*dungeon))
            {
                placard->Show();
            }
        });
}

NowEnteringPlacard* NowEnteringPlacard::Create(const SubDungeon& dungeon)
{
    auto* placard = ChromeTemplates::Take<NowEnteringPlacard>(
        Assets::DungeonPrefabsLoader, DungeonPrefabAssets::NOW_ENTERING_PLACARD,
        "now-entering placard");
    if (placard == nullptr)
    {
        return nullptr;
    }
    if (engine::TextLabel* now = placard->NowEnteringText.Get())
    {
        FrontendLook::FitText(*now, StringResource::Misc::NowEntering, 56.0f);
        placard->_nowEnteringFinalLocalPosition = now->Object().GetTransform().LocalPosition();
    }
    if (engine::TextLabel* name = placard->DungeonName.Get())
    {
        FrontendLook::FitText(*name, dungeon.Name, 80.0f);
        placard->_dungeonNameFinalLocalPosition = name->Object().GetTransform().LocalPosition();
    }
    return placard;
}

engine::SceneObject& NowEnteringPlacard::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(DungeonPrefabAssets::NOW_ENTERING_PLACARD);
    FrontendLook::RectOf(root).SetSizeDelta(BAND_SIZE);
    auto& placard = root.AddComponent<NowEnteringPlacard>();
    engine::Image& band =
        FrontendLook::AddPanel(scenes, root, "Background", BAND_SIZE, {}, Black(BACKGROUND_ALPHA));
    band.SetRaycastTarget(false);
    placard.Background = band;
    placard.NowEnteringText = OnlineDialogParts::AddLabel(
        scenes, root, "NowEnteringText", LINE_SIZE, {NOW_ENTERING_AT.x, NOW_ENTERING_AT.y}, 56.0f,
        ArtPalette::BONE);
    placard.DungeonName = OnlineDialogParts::AddLabel(
        scenes, root, "DungeonName", LINE_SIZE, {NAME_AT.x, NAME_AT.y}, 80.0f, ArtPalette::GOLD);
    ChromeTemplates::RecycleOnReuse(root, placard);
    return root;
}

void NowEnteringPlacard::Show()
{
    OnlineDialogParts::ShowOnCanvas(Object());
    Object().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    Timeline::Instance().QueueAction(std::make_shared<WaitForCoroutineTask>(
        CoroutineHandler::Instance(), Entrance(engine::Handle<NowEnteringPlacard>(*this))));
}

engine::Routine NowEnteringPlacard::Entrance(engine::Handle<NowEnteringPlacard> placard)
{
    NowEnteringPlacard* live = placard.Get();
    if (live == nullptr || !EngineHost::IsInstalled())
    {
        co_return;
    }
    engine::Tweens& tweens = EngineHost::Get().GetTweens();
    live->Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    engine::TextLabel* now = live->NowEnteringText.Get();
    engine::TextLabel* name = live->DungeonName.Get();
    engine::Image* band = live->Background.Get();
    if (now == nullptr || name == nullptr || band == nullptr)
    {
        co_return;
    }
    now->Object().GetTransform().SetLocalPosition(
        WithX(live->_nowEnteringFinalLocalPosition, -OFF_SCREEN_X));
    name->Object().GetTransform().SetLocalPosition(
        WithX(live->_dungeonNameFinalLocalPosition, OFF_SCREEN_X));
    engine::LocalMoveTo(tweens, name->Object(), live->_dungeonNameFinalLocalPosition,
                        ARRIVE_SECONDS)
        .OnComplete(
            [&tweens, handle = engine::Handle<engine::TextLabel>(*name)]
            {
                if (engine::TextLabel* text = handle.Get())
                {
                    engine::LocalMoveXTo(tweens, text->Object(), -OFF_SCREEN_X, LEAVE_SECONDS)
                        .SetDelay(HOLD_SECONDS);
                }
            });
    const engine::TweenHandle arrive = engine::LocalMoveTo(
        tweens, now->Object(), live->_nowEnteringFinalLocalPosition, ARRIVE_SECONDS);
    co_await arrive;
    if ((live = placard.Get()) == nullptr || (now = live->NowEnteringText.Get()) == nullptr ||
        (band = live->Background.Get()) == nullptr)
    {
        co_return;
    }
    engine::FadeTo(tweens, *band, 0.0f, LEAVE_SECONDS).SetDelay(HOLD_SECONDS);
    const engine::TweenHandle leave =
        engine::LocalMoveXTo(tweens, now->Object(), OFF_SCREEN_X, LEAVE_SECONDS)
            .SetDelay(HOLD_SECONDS);
    co_await leave;
    if ((live = placard.Get()) != nullptr)
    {
        live->Object().SetActive(false);
    }
}

void NowEnteringPlacard::Recycle()
{
    if (engine::Image* band = Background.Get())
    {
        band->SetColor(Black(BACKGROUND_ALPHA));
    }
}

engine::SceneObject& DungeonProgressUiNode::Build(engine::SceneManager& scenes,
                                                  engine::SceneObject& parent)
{
    engine::SceneObject& root = scenes.CreateObject("DungeonProgressUiNode", parent);
    FrontendLook::RectOf(root).SetSizeDelta(NODE_SIZE);
    auto& node = root.AddComponent<DungeonProgressUiNode>();
    FrontendLook::AddPanel(scenes, root, "skull", NODE_SIZE, {}, {1.0f, 1.0f, 1.0f, 1.0f})
        .SetRaycastTarget(false);
    engine::TextLabel& cross =
        OnlineDialogParts::AddLabel(scenes, root, "X", NODE_SIZE, {}, 96.0f, ArtPalette::BLOOD);
    cross.SetText("X");
    node.X = cross.Object();
    engine::Image& crown =
        FrontendLook::AddPanel(scenes, root, "Crown", {NODE_SIZE.x * 0.6f, 24.0f},
                               {0.0f, NODE_SIZE.y / 2.0f + 18.0f}, ArtPalette::GOLD);
    crown.SetRaycastTarget(false);
    node.Crown = crown.Object();
    return root;
}

void DungeonProgressUiNode::SyncWith(const SubDungeon& dungeon)
{
    // Which skull a marker shows is only looks: the run's own generator is not drawn from.
    static engine::Random looks = engine::Random::Unseeded();
    if (auto* skull = Object().GetComponentInChildren<engine::Image>(true))
    {
        const std::string name = "skull" + std::to_string(looks.Next(1, SKULL_COUNT + 1));
        try
        {
            skull->SetSprite(AssetManager::Instance()
                                 .Asset(Assets::MapAssetLoader.BUNDLE_KEY())
                                 .FindSprite(name));
        }
        catch (const AssetKeyNotFoundError&)
        {
            skull->SetSprite(nullptr);
        }
    }
    if (engine::SceneObject* cross = X.Get())
    {
        cross->SetActive(dungeon.IsCompleted);
    }
    if (engine::SceneObject* crown = Crown.Get())
    {
        crown->SetActive(dungeon.HasBoss());
    }
}

} // namespace game
