#include "ui/map/MiniMapView.h"

#include "audio/Sounds.h"
#include "core/CameraUtil.h"
#include "core/ViewLocator.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/Ease.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "ui/art/ArtPalette.h"
#include "ui/map/MapArt.h"
#include "ui/map/MapNodeMarkers.h"

#include <algorithm>

namespace game
{
namespace
{

constexpr float PANEL_SCALE = 1.45f;
constexpr engine::Vec2 GLASS_SIZE{1800.0f, 1100.0f};
constexpr float RIM = 60.0f;
constexpr float ROW_WIDTH = 1450.0f;
constexpr float NODE_SIZE = 110.0f;
constexpr float TOKEN_SIZE = 80.0f;
constexpr float DOT_SIZE = 18.0f;
constexpr int DOTS_PER_LEG = 4;
// The glass starts below the screen and stops a little above its middle.
constexpr float GLASS_FROM_Y = -3000.0f / PANEL_SCALE;
constexpr float GLASS_AT_Y = 200.0f / PANEL_SCALE;

engine::Handle<MiniMapView>& OpenMap()
{
    static engine::Handle<MiniMapView> map;
    return map;
}

} // namespace

MiniMapView* MiniMapView::Current()
{
    MiniMapView* map = OpenMap().Get();
    return map != nullptr && !map->_isDismissed ? map : nullptr;
}

MiniMapView* MiniMapView::Show(const Journey& journey, int fromNode)
{
    const ViewLocator* directory = ViewLocator::Instance();
    engine::SceneObject* mainUi = directory != nullptr ? directory->MainUi.Get() : nullptr;
    if (mainUi == nullptr)
    {
        return nullptr;
    }
    if (MiniMapView* open = Current())
    {
        open->Dismiss();
    }
    engine::SceneObject& root = mainUi->Manager().CreateObject("MapAndGlass", *mainUi);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
    root.GetTransform().SetLocalPosition({});
    root.GetTransform().SetLocalScale({PANEL_SCALE, PANEL_SCALE, 1.0f});
    root.SetAsLastSibling();
    if (CameraUtil::MainCamera() != nullptr)
    {
        const engine::Vec3 camera = CameraUtil::MainCameraPosition2D();
        root.GetTransform().SetPositionX(camera.x);
        root.GetTransform().SetPositionY(camera.y);
    }
    auto& map = root.AddComponent<MiniMapView>();
    const int last = static_cast<int>(journey.Dungeons.size());
    // The run counts its dungeons from 0 and stands at -1 before the first; the map draws the
    // start first.
    map._from = std::clamp(fromNode + 1, 0, last);
    map._to = std::clamp(fromNode + 2, 0, last);
    map.Build(journey);
    OpenMap() = &map;
    map.Enter(Phase::Waiting);
    return &map;
}

void MiniMapView::Build(const Journey& journey)
{
    engine::SceneObject& glass = Object().Manager().CreateObject("MagnifyingGlass", Object());
    glass.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
    glass.GetTransform().SetLocalPosition({0.0f, GLASS_FROM_Y, 0.0f});
    _glass = &glass;
    MapArt::Sheet(glass, "Glass", "panel", GLASS_SIZE, ArtPalette::BRASS);
    MapArt::Sheet(glass, "ZoomScreen", "panel", {GLASS_SIZE.x - RIM, GLASS_SIZE.y - RIM},
                  ArtPalette::PARCHMENT_DARK);
    // The small map, seen through the glass: faded in once the glass has zoomed onto it.
    engine::SceneObject& screen = glass.Manager().CreateObject("MiniMapScreen", glass);
    screen.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
    auto& group = screen.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.0f);
    _screen = &group;
    engine::SceneObject& root = screen.Manager().CreateObject("MapView", screen);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
    _mapView = &root;
    root.GetTransform().SetLocalScale({ZOOMED_IN / ZOOMED_OUT, ZOOMED_IN / ZOOMED_OUT, 1.0f});
    MapArt::Sheet(root, "MapView", "panel", {GLASS_SIZE.x - RIM, GLASS_SIZE.y - RIM},
                  ArtPalette::PARCHMENT);
    const int count = static_cast<int>(journey.Dungeons.size()) + 1;
    _nodes.clear();
    for (int i = 0; i < count; ++i)
    {
        const float x = count > 1 ? -ROW_WIDTH / 2.0f + ROW_WIDTH * static_cast<float>(i) /
                                                            static_cast<float>(count - 1)
                                  : 0.0f;
        // Every other node a little higher, so the row reads as a road.
        _nodes.push_back({x, i % 2 == 0 ? -70.0f : 70.0f, 0.0f});
    }
    for (int i = 0; i + 1 < count; ++i)
    {
        for (int k = 1; k < DOTS_PER_LEG; ++k)
        {
            MapArt::Sheet(root, "Path", "panel_dark", {DOT_SIZE, DOT_SIZE},
                          ArtPalette::INK.WithAlpha(i < _from ? 0.75f : 0.35f),
                          engine::Vec3::Lerp(_nodes[static_cast<std::size_t>(i)],
                                             _nodes[static_cast<std::size_t>(i + 1)],
                                             static_cast<float>(k) / DOTS_PER_LEG));
        }
    }
    for (int i = 0; i < count; ++i)
    {
        const SubDungeon* dungeon =
            i == 0 ? nullptr : journey.Dungeons[static_cast<std::size_t>(i - 1)].get();
        engine::Color colour = ArtPalette::BRASS_DARK;
        if (dungeon != nullptr && dungeon->HasBoss())
        {
            colour = ArtPalette::BLOOD;
        }
        if (i == _to)
        {
            colour = ArtPalette::GOLD;
        }
        engine::Image& node = MapArt::Sheet(root, "MapNode", "panel", {NODE_SIZE, NODE_SIZE},
                                            colour, _nodes[static_cast<std::size_t>(i)]);
        node.Object().AddComponent<NodeView>();
        if (i > 0)
        {
            MapArt::Label(node.Object(), "Number", {NODE_SIZE, NODE_SIZE}, 56.0f, ArtPalette::INK)
                .SetText(std::to_string(i));
        }
    }
    engine::Image& token =
        MapArt::Sheet(root, "HeroToken", "panel", {TOKEN_SIZE, TOKEN_SIZE}, ArtPalette::STEEL);
    MapArt::Sheet(token.Object(), "Face", "panel_dark", {TOKEN_SIZE * 0.55f, TOKEN_SIZE * 0.55f},
                  ArtPalette::HEALTH);
    _token = &token.Object();
    token.Object().GetTransform().SetLocalPosition(NodePosition(_from));
}

engine::Vec3 MiniMapView::NodePosition(int node) const
{
    if (_nodes.empty())
    {
        return {};
    }
    engine::Vec3 at = _nodes[static_cast<std::size_t>(std::clamp<int>(node, 0, _nodes.size() - 1))];
    at.y += NODE_SIZE * 0.8f;
    return at;
}

engine::Vec3 MiniMapView::TokenPosition() const
{
    const engine::SceneObject* token = _token.Get();
    return token != nullptr ? token->GetTransform().LocalPosition() : engine::Vec3{};
}

void MiniMapView::Enter(Phase phase)
{
    _phase = phase;
    _phaseTime = 0.0;
}

float MiniMapView::MapAlpha() const
{
    const engine::CanvasGroup* screen = _screen.Get();
    return screen != nullptr ? screen->Alpha() : 0.0f;
}

float MiniMapView::GlassScale() const
{
    const engine::SceneObject* glass = _glass.Get();
    return glass != nullptr ? glass->GetTransform().LocalScale().x : 0.0f;
}

void MiniMapView::Lower()
{
    if (!_isDismissed && _phase != Phase::Lowering && _phase != Phase::Gone)
    {
        Enter(Phase::Lowering);
    }
}

void MiniMapView::OnUpdate()
{
    if (_isDismissed)
    {
        return;
    }
    _phaseTime += GetTime().DeltaTime();
    engine::SceneObject* glass = _glass.Get();
    engine::SceneObject* token = _token.Get();
    switch (_phase)
    {
    case Phase::Waiting:
        if (_phaseTime >= GLASS_DELAY_SECONDS)
        {
            Sounds::PlaySound(Sounds::MAP_MAGNIFYING_GLASS);
            Enter(Phase::Rising);
        }
        break;
    case Phase::Rising:
    {
        const auto t = static_cast<float>(std::min(_phaseTime / RISE_SECONDS, 1.0));
        if (glass != nullptr)
        {
            glass->GetTransform().SetLocalPosition(
                {0.0f,
                 GLASS_FROM_Y +
                     (GLASS_AT_Y - GLASS_FROM_Y) * engine::EaseValue(engine::Ease::OutQuad, t),
                 0.0f});
        }
        if (t >= 1.0f)
        {
            Enter(Phase::Zooming);
        }
        break;
    }
    case Phase::Zooming:
    {
        const auto zoom = static_cast<float>(std::min(_phaseTime / ZOOM_SECONDS, 1.0));
        if (glass != nullptr)
        {
            const float scale = 1.0f + (GLASS_SHRINK - 1.0f) * zoom;
            glass->GetTransform().SetLocalScale({scale, scale, 1.0f});
        }
        if (engine::SceneObject* map = _mapView.Get())
        {
            // The glass's view closes in from the whole map to its middle.
            const float near = ZOOMED_IN / ZOOMED_OUT + (1.0f - ZOOMED_IN / ZOOMED_OUT) * zoom;
            map->GetTransform().SetLocalScale({near, near, 1.0f});
        }
        const double fade = std::clamp((_phaseTime - FADE_DELAY_SECONDS) / FADE_SECONDS, 0.0, 1.0);
        if (engine::CanvasGroup* screen = _screen.Get())
        {
            screen->SetAlpha(static_cast<float>(fade));
        }
        if (fade >= 1.0)
        {
            Enter(Phase::Stepping);
        }
        break;
    }
    case Phase::Stepping:
    {
        const double walking = std::max(0.0, _phaseTime - STEP_DELAY_SECONDS);
        const double progress = std::min(1.0, walking / STEP_SECONDS);
        if (token != nullptr)
        {
            token->GetTransform().SetLocalPosition(engine::Vec3::Lerp(
                NodePosition(_from), NodePosition(_to), static_cast<float>(progress)));
        }
        if (progress >= 1.0)
        {
            Sounds::PlaySound(Sounds::MAP_FOOTSTEP);
            Enter(Phase::Arrived);
        }
        break;
    }
    case Phase::Arrived:
        break;
    case Phase::Lowering:
    {
        const auto t = static_cast<float>(std::min(_phaseTime / LOWER_SECONDS, 1.0));
        // The glass sinks from where it stands to below the screen.
        if (glass != nullptr)
        {
            glass->GetTransform().SetLocalPosition(
                {0.0f,
                 GLASS_AT_Y +
                     (GLASS_FROM_Y - GLASS_AT_Y) * engine::EaseValue(engine::Ease::InQuad, t),
                 0.0f});
        }
        if (t >= 1.0f)
        {
            Enter(Phase::Gone);
        }
        break;
    }
    case Phase::Gone:
        break;
    }
}

void MiniMapView::Dismiss()
{
    if (_isDismissed)
    {
        return;
    }
    _isDismissed = true;
    Object().SetActive(false);
    Object().Manager().Destroy(Object());
}

} // namespace game
