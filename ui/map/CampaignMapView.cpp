#include "ui/map/CampaignMapView.h"

#include "audio/Sounds.h"
#include "content/Campaign.h"
#include "content/Campaigns.h"
#include "core/CameraUtil.h"
#include "core/KeyboardManager.h"
#include "core/ViewLocator.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "rules/LocationUtil.h"
#include "text/TextCase.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/map/MapArt.h"

#include <cmath>
#include <utility>

namespace game
{
namespace
{

// Laid out at the interface's design size, as the journey map.
constexpr float PANEL_SCALE = 1.45f;
constexpr engine::Vec2 PARCHMENT_SIZE{2000.0f, 1480.0f};
constexpr float PATH_WIDTH = 1560.0f;
constexpr float PATH_SWING = 260.0f;
constexpr float PATH_Y = -60.0f;
constexpr float NODE_SIZE = 96.0f;
constexpr float TOKEN_SIZE = 58.0f;
constexpr float DOT_SIZE = 14.0f;
constexpr int DOTS_PER_LEG = 6;
constexpr engine::Vec3 BANNER_AT{0.0f, 560.0f, 0.0f};
constexpr engine::Vec2 BANNER_SIZE{1100.0f, 150.0f};

engine::Handle<CampaignMapView>& OpenMap()
{
    static engine::Handle<CampaignMapView> map;
    return map;
}

// The start on the left, the last location on the right, the path swinging up and down
// between them; a start with no locations after it in the middle.
engine::Vec3 NodeAt(int index, int locationCount)
{
    if (locationCount <= 0)
    {
        return {0.0f, PATH_Y, 0.0f};
    }
    const float step = PATH_WIDTH / static_cast<float>(std::max(locationCount, 1));
    const float x = -PATH_WIDTH / 2.0f + step * static_cast<float>(index);
    return {x, PATH_Y + PATH_SWING * std::sin(static_cast<float>(index) * 1.3f), 0.0f};
}

// A padlock of plain sheets: a shackle of three bars over a brass body with a keyhole.
void Padlock(engine::SceneObject& node)
{
    const engine::Color shackle = ArtPalette::STEEL;
    MapArt::Sheet(node, "Shackle", "panel", {10.0f, 30.0f}, shackle, {-14.0f, 18.0f, 0.0f});
    MapArt::Sheet(node, "Shackle", "panel", {10.0f, 30.0f}, shackle, {14.0f, 18.0f, 0.0f});
    MapArt::Sheet(node, "Shackle", "panel", {38.0f, 10.0f}, shackle, {0.0f, 31.0f, 0.0f});
    engine::Image& body = MapArt::Sheet(node, "Padlock", "panel", {50.0f, 40.0f}, ArtPalette::BRASS,
                                        {0.0f, -8.0f, 0.0f});
    MapArt::Sheet(body.Object(), "Keyhole", "panel_dark", {10.0f, 16.0f}, ArtPalette::INK);
}

std::string LocationName(const Journey& journey)
{
    if (!journey.Dungeons.empty() && journey.Dungeons.front() != nullptr)
    {
        return TextCase::ToUpper(journey.Dungeons.front()->Name);
    }
    return TextCase::ToUpper(journey.Id);
}

} // namespace

CampaignMapView* CampaignMapView::Current()
{
    CampaignMapView* map = OpenMap().Get();
    return map != nullptr && !map->_isDismissed ? map : nullptr;
}

CampaignMapView* CampaignMapView::Show(HeroClass heroClass, std::function<void(int)> setOut,
                                       std::function<void()> back)
{
    const ViewLocator* directory = ViewLocator::Instance();
    engine::SceneObject* mainUi = directory != nullptr ? directory->MainUi.Get() : nullptr;
    if (mainUi == nullptr)
    {
        return nullptr;
    }
    if (CampaignMapView* open = Current())
    {
        open->Dismiss();
    }
    engine::SceneObject& root = mainUi->Manager().CreateObject("CampaignMap", *mainUi);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
    root.GetTransform().SetLocalPosition({});
    root.GetTransform().SetLocalScale({PANEL_SCALE, PANEL_SCALE, 1.0f});
    root.SetAsLastSibling();
    // The hero selection leaves the camera off the interface's middle: the map comes where the
    // player looks.
    if (CameraUtil::MainCamera() != nullptr)
    {
        const engine::Vec3 camera = CameraUtil::MainCameraPosition2D();
        root.GetTransform().SetPositionX(camera.x);
        root.GetTransform().SetPositionY(camera.y);
    }
    auto& map = root.AddComponent<CampaignMapView>();
    map._back = std::move(back);
    const std::unique_ptr<Campaign> campaign = Campaigns::CampaignForHero(heroClass);
    const int count = campaign != nullptr ? static_cast<int>(campaign->Dungeons.size()) : 0;
    map._picker = std::make_unique<CampaignMapPicker>(heroClass, count, std::move(setOut));
    map._names.clear();
    map._campaignName = campaign != nullptr ? TextCase::ToUpper(campaign->Name) : std::string();
    for (int i = 0; i < count; ++i)
    {
        const Journey* journey = campaign->Dungeons[static_cast<std::size_t>(i)].get();
        map._names.push_back(journey != nullptr ? LocationName(*journey) : std::string());
    }
    map.Build(heroClass);
    OpenMap() = &map;
    Sounds::PlaySound(Sounds::MAP_UNFOLD);
    return &map;
}

void CampaignMapView::Build(HeroClass heroClass)
{
    engine::SceneObject& root = Object();
    MapArt::Sheet(root, "Parchment", "panel", PARCHMENT_SIZE, ArtPalette::PARCHMENT);
    MapArt::Sheet(root, "Border", "panel", {PARCHMENT_SIZE.x - 50.0f, PARCHMENT_SIZE.y - 50.0f},
                  ArtPalette::PARCHMENT_DARK.WithAlpha(0.35f));
    const int count = _picker->LocationCount();
    const int level = LocationUtil::CampaignLevel(heroClass);
    for (int i = 0; i < count; ++i)
    {
        const engine::Vec3 from = NodeAt(i, count);
        const engine::Vec3 to = NodeAt(i + 1, count);
        for (int k = 1; k < DOTS_PER_LEG; ++k)
        {
            const float t = static_cast<float>(k) / DOTS_PER_LEG;
            MapArt::Sheet(root, "Path", "panel_dark", {DOT_SIZE, DOT_SIZE},
                          ArtPalette::INK.WithAlpha(i < level ? 0.75f : 0.35f),
                          engine::Vec3::Lerp(from, to, t));
        }
    }
    _nodes.clear();
    _padlocks.assign(static_cast<std::size_t>(count + 1), false);
    for (int index = 0; index <= count; ++index)
    {
        const bool isOpen = _picker->IsOpen(index);
        engine::Color colour = ArtPalette::BRASS_DARK;
        if (index > 0 && index <= level)
        {
            colour = ArtPalette::GOLD;
        }
        else if (index > 0 && !isOpen)
        {
            colour = ArtPalette::SLATE;
        }
        engine::Image& node = MapArt::Sheet(root, "LocationNode", "panel", {NODE_SIZE, NODE_SIZE},
                                            colour, NodeAt(index, count));
        if (index > 0)
        {
            MapArt::Label(node.Object(), "Number", {NODE_SIZE, NODE_SIZE}, 46.0f,
                          isOpen ? ArtPalette::INK : ArtPalette::BONE)
                .SetText(std::to_string(index));
        }
        if (index > 0 && !isOpen)
        {
            Padlock(node.Object());
            _padlocks[static_cast<std::size_t>(index)] = true;
        }
        if (index > 0)
        {
            // Locked nodes answer too, with the refusal.
            node.SetRaycastTarget(true);
            auto& button = node.Object().AddComponent<engine::Button>();
            const engine::Handle<CampaignMapView> self(this);
            button.OnClick().Subscribe(
                [self, index]
                {
                    if (CampaignMapView* live = self.Get())
                    {
                        live->Pick(index);
                    }
                });
        }
        _nodes.emplace_back(&node.Object());
    }
    engine::Image& token =
        MapArt::Sheet(root, "HeroToken", "panel", {TOKEN_SIZE, TOKEN_SIZE}, ArtPalette::STEEL);
    MapArt::Sheet(token.Object(), "Face", "panel_dark", {TOKEN_SIZE * 0.55f, TOKEN_SIZE * 0.55f},
                  ArtPalette::HEALTH);
    _token = &token.Object();
    engine::Image& banner = MapArt::Sheet(root, "MapBanner", "panel_dark", BANNER_SIZE,
                                          ArtPalette::SLATE.WithAlpha(0.94f), BANNER_AT);
    engine::TextLabel& name =
        MapArt::Label(banner.Object(), "BannerText", {BANNER_SIZE.x - 40.0f, BANNER_SIZE.y}, 60.0f,
                      ArtPalette::GOLD);
    _banner = &name;

    OkCancelBottomBar* bar = OkCancelBottomBar::Create();
    _bar = bar;
    if (bar != nullptr)
    {
        const engine::Handle<CampaignMapView> self(this);
        bar->RightAction = [self]
        {
            if (CampaignMapView* live = self.Get())
            {
                live->SetOut();
            }
        };
        bar->LeftAction = [self]
        {
            if (CampaignMapView* live = self.Get())
            {
                live->Back();
            }
        };
        bar->Show();
    }
    ShowSelection();
}

void CampaignMapView::ShowSelection()
{
    const int selected = _picker->Selected();
    if (engine::SceneObject* token = _token.Get())
    {
        engine::Vec3 at = NodeAt(selected, _picker->LocationCount());
        at.y += NODE_SIZE * 0.75f;
        token->GetTransform().SetLocalPosition(at);
        token->SetAsLastSibling();
    }
    if (engine::TextGraphic* banner = _banner.Get())
    {
        std::string name;
        if (selected >= 1 && selected <= static_cast<int>(_names.size()))
        {
            name = _names[static_cast<std::size_t>(selected - 1)];
        }
        else if (_names.empty())
        {
            // Only the start: the player sets out on the campaign itself.
            name = _campaignName;
        }
        banner->SetText(name);
    }
}

void CampaignMapView::Pick(int location)
{
    if (_isDismissed)
    {
        return;
    }
    if (location == _picker->Selected())
    {
        return;
    }
    if (!_picker->Pick(location))
    {
        Sounds::PlaySound(Sounds::ERROR);
        return;
    }
    Sounds::PlaySound(Sounds::MAP_NODE_TAPPED);
    ShowSelection();
}

void CampaignMapView::Step(int direction)
{
    if (!_isDismissed && _picker->Step(direction))
    {
        Sounds::PlaySound(Sounds::MAP_NODE_TAPPED);
        ShowSelection();
    }
}

void CampaignMapView::SetOut()
{
    if (_isDismissed || _picker->HasSetOut())
    {
        return;
    }
    if (_picker->SetOut())
    {
        Dismiss();
    }
}

void CampaignMapView::Back()
{
    if (_isDismissed)
    {
        return;
    }
    const std::function<void()> back = std::move(_back);
    Dismiss();
    if (back)
    {
        back();
    }
}

void CampaignMapView::Dismiss()
{
    if (_isDismissed)
    {
        return;
    }
    _isDismissed = true;
    if (OkCancelBottomBar* bar = _bar.Get())
    {
        bar->Dismiss();
    }
    _bar = nullptr;
    Object().SetActive(false);
    Object().Manager().Destroy(Object());
}

void CampaignMapView::OnUpdate()
{
    if (_isDismissed)
    {
        return;
    }
    const KeyboardManager& keys = KeyboardManager::Instance();
    if (keys.IsConfirmButtonTapped())
    {
        SetOut();
    }
    else if (keys.IsCancelButtonTapped())
    {
        Back();
    }
    else if (keys.IsLeftButtonTapped())
    {
        Step(-1);
    }
    else if (keys.IsRightButtonTapped())
    {
        Step(1);
    }
}

engine::SceneObject* CampaignMapView::Node(int location) const
{
    return location >= 0 && location < static_cast<int>(_nodes.size())
               ? _nodes[static_cast<std::size_t>(location)].Get()
               : nullptr;
}

bool CampaignMapView::HasPadlock(int location) const
{
    return location >= 0 && location < static_cast<int>(_padlocks.size()) &&
           _padlocks[static_cast<std::size_t>(location)];
}

std::string CampaignMapView::BannerText() const
{
    const engine::TextGraphic* banner = _banner.Get();
    return banner != nullptr ? banner->Text() : std::string();
}

OkCancelBottomBar* CampaignMapView::Bar() const
{
    return _bar.Get();
}

} // namespace game
