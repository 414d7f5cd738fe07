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
#include "engine/tween/Ease.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "text/StringResource.h"
#include "text/strings/Misc.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/ShadeView.h"
#include "ui/frontend/FrontendLook.h"
#include "ui/online/OnlineDialogParts.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

constexpr engine::Vec2 BAND_SIZE{1920.0f, 300.0f};
constexpr engine::Vec2 LINE_SIZE{1400.0f, 100.0f};
constexpr engine::Vec3 NOW_ENTERING_AT{0.0f, 60.0f, 0.0f};
constexpr engine::Vec3 NAME_AT{0.0f, -60.0f, 0.0f};
constexpr engine::Vec2 NODE_SIZE{96.0f, 96.0f};

constexpr engine::Vec2 MAP_SIZE{1560.0f, 620.0f};
constexpr engine::Vec2 MARKER_SIZE{110.0f, 110.0f};
constexpr engine::Vec2 POINT_SIZE{26.0f, 26.0f};
constexpr engine::Vec2 TOKEN_SIZE{70.0f, 70.0f};
constexpr float PATH_WIDTH = 1250.0f;
constexpr float PATH_WAVE = 120.0f;
constexpr std::size_t STAND_IN_DUNGEONS = 6;

// A point of the journey's path; the main points carry a dungeon's marker.
class JourneyPathPoint final : public engine::Component
{
public:
    bool isPrimary = false;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::TextLabel> name;
};

const engine::Sprite* MapSprite(std::string_view name)
{
    try
    {
        return AssetManager::Instance().Asset(Assets::MapAssetLoader.BUNDLE_KEY()).FindSprite(name);
    }
    catch (const AssetKeyNotFoundError&)
    {
        return nullptr;
    }
}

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
        Assets::DungeonTemplatesLoader, DungeonPrefabAssets::NOW_ENTERING_PLACARD,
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
        const engine::Sprite* sprite = MapSprite(name);
        // A pack without the numbered skull still shows the map's own.
        skull->SetSprite(sprite != nullptr ? sprite : MapSprite(SubDungeon::MAP_ICON_DUNGEON));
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

ZozediruduMapScreen* ZozediruduMapScreen::Create()
{
    auto* screen = ChromeTemplates::Take<ZozediruduMapScreen>(
        Assets::MapAssetLoader, MapAssets::ZozediruduMapScreen, "path journey screen");
    if (screen == nullptr)
    {
        return nullptr;
    }
    std::vector<std::unique_ptr<SubDungeon>> standIns;
    std::vector<const SubDungeon*> dungeons;
    const GameState* run = CurrentRun::Meta();
    if (run != nullptr && run->CurrentJourney != nullptr && !run->CurrentJourney->Dungeons.empty())
    {
        for (const auto& dungeon : run->CurrentJourney->Dungeons)
        {
            dungeons.push_back(dungeon.get());
        }
    }
    else
    {
        standIns = Catalogue::Get().GetAllSubDungeons();
        if (standIns.size() > STAND_IN_DUNGEONS)
        {
            standIns.resize(STAND_IN_DUNGEONS);
        }
        for (const auto& dungeon : standIns)
        {
            dungeons.push_back(dungeon.get());
        }
    }
    std::size_t k = 0;
    if (engine::SceneObject* path = screen->PathRoot.Get())
    {
        for (engine::SceneObject* child : path->Children())
        {
            auto* point = child->GetComponent<JourneyPathPoint>();
            if (point == nullptr || !point->isPrimary)
            {
                continue;
            }
            const SubDungeon* dungeon = k < dungeons.size() ? dungeons[k] : nullptr;
            ++k;
            if (engine::Image* icon = point->icon.Get())
            {
                icon->SetSprite(dungeon == nullptr
                                    ? nullptr
                                    : MapSprite(dungeon->HasBoss() ? SubDungeon::MAP_ICON_BOSS
                                                                   : SubDungeon::MAP_ICON_DUNGEON));
                icon->Object().SetActive(dungeon != nullptr);
            }
            if (engine::TextLabel* name = point->name.Get())
            {
                FrontendLook::FitText(*name, dungeon != nullptr ? dungeon->Name : std::string(),
                                      26.0f);
            }
        }
    }
    return screen;
}

engine::SceneObject& ZozediruduMapScreen::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(MapAssets::ZozediruduMapScreen);
    FrontendLook::RectOf(root).SetSizeDelta(MAP_SIZE);
    auto& screen = root.AddComponent<ZozediruduMapScreen>();
    FrontendLook::AddPanel(scenes, root, "parchment", MAP_SIZE, {}, ArtPalette::PARCHMENT_DARK);
    FrontendLook::AddPanel(scenes, root, "sheet", MAP_SIZE - engine::Vec2{40.0f, 40.0f}, {},
                           ArtPalette::PARCHMENT)
        .SetRaycastTarget(false);
    engine::SceneObject& path = scenes.CreateObject("PathRoot", root);
    FrontendLook::RectOf(path);
    screen.PathRoot = path;
    const int points = (PRIMARY_NODES - 1) * (POINTS_BETWEEN + 1) + 1;
    for (int i = 0; i < points; ++i)
    {
        const float t = static_cast<float>(i) / static_cast<float>(points - 1);
        const engine::Vec2 at{(t - 0.5f) * PATH_WIDTH,
                              PATH_WAVE * std::sin(t * 3.0f * 3.14159265f)};
        const bool primary = i % (POINTS_BETWEEN + 1) == 0;
        engine::Image& dot = FrontendLook::AddPanel(scenes, path, primary ? "node" : "point",
                                                    primary ? MARKER_SIZE : POINT_SIZE, at,
                                                    primary ? ArtPalette::BRASS : ArtPalette::WOOD);
        dot.SetRaycastTarget(false);
        auto& point = dot.Object().AddComponent<JourneyPathPoint>();
        point.isPrimary = primary;
        if (primary)
        {
            engine::Image& icon = FrontendLook::AddPanel(scenes, dot.Object(), "icon",
                                                         MARKER_SIZE - engine::Vec2{16.0f, 16.0f},
                                                         {}, {1.0f, 1.0f, 1.0f, 1.0f});
            icon.SetRaycastTarget(false);
            point.icon = icon;
            point.name = OnlineDialogParts::AddLabel(scenes, dot.Object(), "name", {220.0f, 40.0f},
                                                     {0.0f, -MARKER_SIZE.y / 2.0f - 26.0f}, 26.0f,
                                                     ArtPalette::INK);
        }
    }
    engine::Image& token =
        FrontendLook::AddPanel(scenes, path, "HeroToken", TOKEN_SIZE, {}, ArtPalette::BLOOD);
    token.SetRaycastTarget(false);
    screen.HeroToken = token.Object();
    return root;
}

void ZozediruduMapScreen::CacheNodes()
{
    _primaryNodesCache.clear();
    _allNodesCache.clear();
    if (engine::SceneObject* path = PathRoot.Get())
    {
        for (engine::SceneObject* child : path->Children())
        {
            auto* point = child->GetComponent<JourneyPathPoint>();
            if (point == nullptr)
            {
                continue;
            }
            _allNodesCache.emplace_back(*child);
            if (point->isPrimary)
            {
                _primaryNodesCache.emplace_back(*child);
            }
        }
    }
}

engine::SceneObject* ZozediruduMapScreen::CurrentNode() const
{
    if (HeroTokenIndex < 0 || static_cast<std::size_t>(HeroTokenIndex) >= _primaryNodesCache.size())
    {
        return nullptr;
    }
    return _primaryNodesCache[static_cast<std::size_t>(HeroTokenIndex)].Get();
}

engine::SceneObject* ZozediruduMapScreen::NextNode() const
{
    if (_primaryNodesCache.empty() || HeroTokenIndex < 0)
    {
        return nullptr;
    }
    const std::size_t next =
        std::min(static_cast<std::size_t>(HeroTokenIndex) + 1, _primaryNodesCache.size() - 1);
    return _primaryNodesCache[next].Get();
}

ZozediruduMapScreen& ZozediruduMapScreen::Show(int startingNodeIndex)
{
    CoroutineHandler::Instance().StartRoutine(
        StartShow(engine::Handle<ZozediruduMapScreen>(*this), startingNodeIndex));
    return *this;
}

void ZozediruduMapScreen::Dismiss()
{
    CoroutineHandler::Instance().StartRoutine(
        StartDismiss(engine::Handle<ZozediruduMapScreen>(*this)));
}

engine::Routine ZozediruduMapScreen::StartShow(engine::Handle<ZozediruduMapScreen> screen,
                                               int start)
{
    ZozediruduMapScreen* live = screen.Get();
    if (live == nullptr || !EngineHost::IsInstalled())
    {
        co_return;
    }
    engine::Tweens& tweens = EngineHost::Get().GetTweens();
    live->HeroTokenIndex = start;
    OnlineDialogParts::ShowOnCanvas(live->Object(), {0.0f, RISE, 0.0f});
    if (ShadeView* shade = ShadeView::ShowBehind(live->Object(), nullptr))
    {
        live->_shade = shade->Object();
    }
    live->CacheNodes();
    engine::SceneObject* token = live->HeroToken.Get();
    if (engine::SceneObject* node = live->CurrentNode(); node != nullptr && token != nullptr)
    {
        const engine::Vec3 at = node->GetTransform().LocalPosition();
        token->GetTransform().SetLocalPosition(
            {at.x, at.y, token->GetTransform().LocalPosition().z});
        token->SetAsLastSibling();
    }
    const engine::TweenHandle slide =
        engine::LocalMoveTo(tweens, live->Object(), {0.0f, 0.0f, 0.0f}, SLIDE_SECONDS)
            .SetEase(engine::Ease::OutQuad);
    co_await slide;
    co_await engine::WaitSeconds(PAUSE_SECONDS);
    co_await AdvanceHeroToken(screen);
    co_await engine::WaitSeconds(PAUSE_SECONDS);
    co_await StartDismiss(screen);
}

engine::Routine ZozediruduMapScreen::AdvanceHeroToken(engine::Handle<ZozediruduMapScreen> screen)
{
    ZozediruduMapScreen* live = screen.Get();
    if (live == nullptr || !EngineHost::IsInstalled())
    {
        co_return;
    }
    const engine::SceneObject* from = live->CurrentNode();
    const engine::SceneObject* to = live->NextNode();
    engine::SceneObject* token = live->HeroToken.Get();
    if (from == nullptr || to == nullptr || token == nullptr)
    {
        co_return;
    }
    std::vector<engine::Vec3> waypoints;
    bool inside = false;
    const float z = token->GetTransform().LocalPosition().z;
    for (const auto& handle : live->_allNodesCache)
    {
        const engine::SceneObject* point = handle.Get();
        inside = inside || point == from;
        if (inside && point != nullptr)
        {
            const engine::Vec3 at = point->GetTransform().LocalPosition();
            waypoints.push_back({at.x, at.y, z});
        }
        if (point == to)
        {
            break;
        }
    }
    const engine::TweenHandle walk =
        engine::LocalPathTo(EngineHost::Get().GetTweens(), *token, waypoints, WALK_SECONDS,
                            engine::PathType::CatmullRom)
            .SetEase(engine::Ease::Linear);
    co_await walk;
    if ((live = screen.Get()) != nullptr)
    {
        ++live->HeroTokenIndex;
    }
}

engine::Routine ZozediruduMapScreen::StartDismiss(engine::Handle<ZozediruduMapScreen> screen)
{
    ZozediruduMapScreen* live = screen.Get();
    if (live == nullptr || !EngineHost::IsInstalled())
    {
        co_return;
    }
    if (engine::SceneObject* shadeObject = live->_shade.Get())
    {
        if (auto* shade = shadeObject->GetComponent<ShadeView>())
        {
            shade->Dismiss();
        }
    }
    live->_shade = nullptr;
    const engine::TweenHandle rise = engine::LocalMoveBy(
        EngineHost::Get().GetTweens(), live->Object(), {0.0f, RISE, 0.0f}, SLIDE_SECONDS);
    co_await rise;
    if ((live = screen.Get()) != nullptr)
    {
        live->Object().SetActive(false);
    }
}

} // namespace game
