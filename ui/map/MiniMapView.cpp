#include "ui/map/MiniMapView.h"

#include "audio/Sounds.h"
#include "core/CameraUtil.h"
#include "core/ViewLocator.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "ui/art/ArtPalette.h"
#include "ui/map/MapArt.h"

#include <algorithm>

namespace game
{
namespace
{

constexpr float PANEL_SCALE = 1.45f;
constexpr engine::Vec2 GLASS_SIZE{1100.0f, 700.0f};
constexpr float RIM = 40.0f;
constexpr float ROW_WIDTH = 860.0f;
constexpr float NODE_SIZE = 70.0f;
constexpr float TOKEN_SIZE = 50.0f;
constexpr float DOT_SIZE = 12.0f;
constexpr int DOTS_PER_LEG = 4;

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
    Sounds::PlaySound(Sounds::MAP_MAGNIFYING_GLASS);
    return &map;
}

void MiniMapView::Build(const Journey& journey)
{
    engine::SceneObject& root = Object();
    MapArt::Sheet(root, "Glass", "panel", GLASS_SIZE, ArtPalette::BRASS);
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
        _nodes.push_back({x, i % 2 == 0 ? -40.0f : 40.0f, 0.0f});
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
        if (i > 0)
        {
            MapArt::Label(node.Object(), "Number", {NODE_SIZE, NODE_SIZE}, 36.0f, ArtPalette::INK)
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

void MiniMapView::OnUpdate()
{
    if (_isDismissed || _isArrived)
    {
        return;
    }
    _elapsed += GetTime().DeltaTime();
    const double walking = std::max(0.0, _elapsed - STEP_DELAY_SECONDS);
    const double progress = std::min(1.0, walking / STEP_SECONDS);
    if (engine::SceneObject* token = _token.Get())
    {
        token->GetTransform().SetLocalPosition(engine::Vec3::Lerp(
            NodePosition(_from), NodePosition(_to), static_cast<float>(progress)));
    }
    if (progress >= 1.0)
    {
        _isArrived = true;
        Sounds::PlaySound(Sounds::MAP_FOOTSTEP);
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
