#include "ui/map/CampaignMapView.h"

#include "audio/MusicManager.h"
#include "audio/Sounds.h"
#include "content/Campaigns.h"
#include "content/PathRenderer.h"
#include "core/CameraUtil.h"
#include "core/KeyboardManager.h"
#include "core/ViewLocator.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "model/Campaign.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "presenters/NarratorStage.h"
#include "rules/LocationUtil.h"
#include "text/TextCase.h"
#include "ui/art/ArtPalette.h"
#include "ui/behaviours/FollowObject.h"
#include "ui/between/BottomBars.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/map/JumpingMapBanner.h"
#include "ui/map/MapArt.h"
#include "ui/map/NavigableMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace game
{
namespace
{

// Laid out at the interface's design size, as the journey map.
constexpr float PANEL_SCALE = 1.45f;
constexpr engine::Vec2 PARCHMENT_SIZE{2000.0f, 1480.0f};
constexpr float NODE_SIZE = 96.0f;
constexpr float TOKEN_SIZE = 58.0f;
constexpr float TOKEN_LIFT = NODE_SIZE * 0.75f;
constexpr float DOT_SIZE = 14.0f;
constexpr float BANNER_LIFT = 155.0f;
// A campaign with no locations shows its start in the middle.
constexpr engine::Vec3 LONE_START{0.0f, -60.0f, 0.0f};

engine::Handle<CampaignMapView>& OpenMap()
{
    static engine::Handle<CampaignMapView> map;
    return map;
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

// A Catmull-Rom curve through the points, sampled finely enough to walk evenly along; the end
// points stand for their missing neighbours.
std::vector<engine::Vec3> CurveThrough(const std::vector<engine::Vec3>& points)
{
    constexpr int SAMPLES = 16;
    if (points.size() < 2)
    {
        return points;
    }
    const auto catmullRom =
        [](engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t)
    {
        const float t2 = t * t;
        const float t3 = t2 * t;
        const auto axis = [&](float a, float b, float c, float d)
        {
            return 0.5f * (2.0f * b + (-a + c) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 +
                           (-a + 3.0f * b - 3.0f * c + d) * t3);
        };
        return engine::Vec3{axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y),
                            axis(p0.z, p1.z, p2.z, p3.z)};
    };
    std::vector<engine::Vec3> curve;
    const std::size_t last = points.size() - 1;
    for (std::size_t k = 0; k < last; ++k)
    {
        const engine::Vec3 p0 = points[k == 0 ? 0 : k - 1];
        const engine::Vec3 p3 = points[std::min(k + 2, last)];
        for (int j = 0; j < SAMPLES; ++j)
        {
            curve.push_back(catmullRom(p0, points[k], points[k + 1], p3,
                                       static_cast<float>(j) / static_cast<float>(SAMPLES)));
        }
    }
    curve.push_back(points.back());
    return curve;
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
    map._state = std::make_unique<ShowCampaignState>();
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
    map._dialogs.clear();
    if (campaign != nullptr)
    {
        for (const Campaign::TravelDialog& dialog : campaign->Dialogs)
        {
            map._dialogs.push_back(dialog);
        }
    }
    map._path = Campaigns::CampaignPathForHero(heroClass);
    map.Build(heroClass);
    OpenMap() = &map;
    // The map comes down from far above onto the place the player looks at.
    map._restY = root.GetTransform().LocalPosition().y;
    root.GetTransform().SetLocalPosition(
        {root.GetTransform().LocalPosition().x, map._restY + SLIDE_HEIGHT, 0.0f});
    return &map;
}

engine::Vec3 CampaignMapView::NodeAt(int location) const
{
    if (_picker->LocationCount() <= 0 || _path == nullptr)
    {
        return LONE_START;
    }
    return _path->LocationPosition(location);
}

void CampaignMapView::Build(HeroClass heroClass)
{
    engine::SceneObject& root = Object();
    MapArt::Sheet(root, "Parchment", "panel", PARCHMENT_SIZE, ArtPalette::PARCHMENT);
    MapArt::Sheet(root, "Border", "panel", {PARCHMENT_SIZE.x - 50.0f, PARCHMENT_SIZE.y - 50.0f},
                  ArtPalette::PARCHMENT_DARK.WithAlpha(0.35f));
    const int count =
        std::min(_picker->LocationCount(), _path != nullptr ? _path->LocationCount() - 1 : 0);
    const int level = LocationUtil::CampaignLevel(heroClass);
    // The hero's path, drawn up to the campaign's last location: dark where it was walked.
    if (_path != nullptr && count > 0)
    {
        const int lastPoint = _path->GetLocationNodes()[static_cast<std::size_t>(count)];
        const int reachedPoint =
            _path->GetLocationNodes()[static_cast<std::size_t>(std::clamp(level, 0, count))];
        const auto& curve = _path->Curve();
        const int samples = lastPoint * PathRenderer::SAMPLES_PER_SEGMENT;
        for (int k = 1; k < samples && k < static_cast<int>(curve.size()); ++k)
        {
            const bool walked = k <= reachedPoint * PathRenderer::SAMPLES_PER_SEGMENT;
            MapArt::Sheet(root, "Path", "panel_dark", {DOT_SIZE, DOT_SIZE},
                          ArtPalette::INK.WithAlpha(walked ? 0.75f : 0.35f),
                          curve[static_cast<std::size_t>(k)]);
        }
    }
    _nodes.clear();
    _banners.clear();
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
                                            colour, NodeAt(index));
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
    // The banners over the nodes, above every node so that none hides under the next.
    for (int index = 0; index <= count; ++index)
    {
        engine::SceneObject& stand = root.Manager().CreateObject("BannerStand", root);
        stand.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
        stand.GetTransform().SetLocalPosition(NodeAt(index));
        _banners.emplace_back(&JumpingMapBanner::Create(stand, BANNER_LIFT));
    }
    engine::Image& token =
        MapArt::Sheet(root, "HeroToken", "panel", {TOKEN_SIZE, TOKEN_SIZE}, ArtPalette::STEEL);
    MapArt::Sheet(token.Object(), "Face", "panel_dark", {TOKEN_SIZE * 0.55f, TOKEN_SIZE * 0.55f},
                  ArtPalette::HEALTH);
    _token = &token.Object();
    // The token starts on the start and walks to the picked location a second after landing.
    _currentIndex = 0;
    _walkTarget = 0;
    engine::Vec3 at = NodeAt(0);
    at.y += TOKEN_LIFT;
    token.Object().GetTransform().SetLocalPosition(at);
    Enter(Phase::Sliding);
}

void CampaignMapView::Enter(Phase phase)
{
    _phase = phase;
    _phaseTime = 0.0;
}

void CampaignMapView::WalkTo(int location)
{
    // Setting off on the map lets the menu's tune play its ending rather than cut it short.
    MusicManager::Instance().StopIntroMusic(false);
    DismissBars();
    // A walk already under way ends where it was going, and the new one sets off from there.
    if (_phase == Phase::Walking)
    {
        _currentIndex = _walkTarget;
    }
    if (JumpingMapBanner* banner = Banner(_currentIndex))
    {
        banner->Dismiss();
    }
    if (JumpingMapBanner* banner = Banner(_walkTarget))
    {
        banner->Dismiss();
    }
    _walkTarget = location;
    if (JumpingMapBanner* banner = Banner(location))
    {
        std::string name;
        if (location >= 1 && location <= static_cast<int>(_names.size()))
        {
            name = _names[static_cast<std::size_t>(location - 1)];
        }
        else if (_names.empty())
        {
            // Only the start: the player sets out on the campaign itself.
            name = _campaignName;
        }
        banner->Show(name);
    }
    _walk.clear();
    _walkSeconds = 0.0;
    _walkLength = 0.0f;
    if (_path != nullptr && _picker->LocationCount() > 0)
    {
        // Through every location on the way, counting up or down, along a smooth curve; the
        // walk takes as long as the road's length between the two says.
        std::vector<engine::Vec3> waypoints;
        const int step = location >= _currentIndex ? 1 : -1;
        for (int index = _currentIndex;; index += step)
        {
            engine::Log::Info(std::string(step > 0 ? "first loop " : "second loop ") +
                              std::to_string(index));
            waypoints.push_back(NodeAt(index));
            if (index == location)
            {
                break;
            }
        }
        _walk = CurveThrough(waypoints);
        _walkSeconds = _path->DistanceBetweenPoints(_currentIndex, location) / WALK_SPEED;
    }
    for (std::size_t i = 1; i < _walk.size(); ++i)
    {
        _walkLength += std::hypot(_walk[i].x - _walk[i - 1].x, _walk[i].y - _walk[i - 1].y);
    }
    FollowWithCamera();
    Enter(Phase::Walking);
}

void CampaignMapView::Arrive()
{
    _currentIndex = _walkTarget;
    if (engine::SceneObject* token = _token.Get())
    {
        engine::Vec3 at = NodeAt(_currentIndex);
        at.y += TOKEN_LIFT;
        token->GetTransform().SetLocalPosition(at);
        token->SetAsLastSibling();
    }
    Enter(Phase::Choosing);
    OkCancelBottomBar* bar = OkCancelBottomBar::Create();
    _bar = bar;
    if (bar == nullptr)
    {
        return;
    }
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
    // Location n tells the dialog of its leg, n - 1; the start tells the first.
    const auto leg = static_cast<std::size_t>(std::max(0, _currentIndex - 1));
    if (leg < _dialogs.size())
    {
        if (DialogBottomBar* dialog = DialogBottomBar::Create(_dialogs[leg]))
        {
            dialog->Show();
            _dialogBar = dialog;
        }
    }
    StopFollowing();
}

void CampaignMapView::FollowWithCamera()
{
    engine::Camera* camera = CameraUtil::MainCamera();
    engine::SceneObject* token = _token.Get();
    if (camera == nullptr || token == nullptr)
    {
        return;
    }
    FollowObject* follower = _cameraFollower.Get();
    if (follower == nullptr)
    {
        follower = &camera->Object().AddComponent<FollowObject>();
        _cameraFollower = follower;
    }
    follower->Follow(*token);
}

void CampaignMapView::StopFollowing()
{
    if (FollowObject* follower = _cameraFollower.Get())
    {
        follower->Object().Manager().Destroy(*follower);
    }
    _cameraFollower = nullptr;
}

void CampaignMapView::OnLateUpdate()
{
    if (_cameraFollower.Get() != nullptr)
    {
        KeepCameraInRoom();
    }
}

void CampaignMapView::KeepCameraInRoom()
{
    engine::Camera* camera = CameraUtil::MainCamera();
    const ViewLocator* directory = ViewLocator::Instance();
    engine::Image* room = directory != nullptr ? directory->Background.Get() : nullptr;
    if (camera == nullptr || room == nullptr)
    {
        return;
    }
    const std::array<engine::Vec3, 4> corners = room->GetRectTransform().WorldCorners();
    engine::Vec2 low{corners[0].x, corners[0].y};
    engine::Vec2 high = low;
    for (const engine::Vec3& corner : corners)
    {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    const engine::Vec2 pixels = camera->PixelSize();
    const float halfHeight = camera->OrthographicSize();
    const float halfWidth = pixels.y > 0.0f ? halfHeight * pixels.x / pixels.y : halfHeight;
    engine::Transform& eye = camera->Object().GetTransform();
    const engine::Vec3 at = eye.Position();
    const engine::Vec2 kept =
        KeepMapInView({at.x, at.y}, {(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f},
                      {(high.x - low.x) * 0.5f, (high.y - low.y) * 0.5f}, {halfWidth, halfHeight});
    eye.SetPosition({kept.x, kept.y, at.z});
}

bool CampaignMapView::IsCameraFollowing() const
{
    return _cameraFollower.Get() != nullptr;
}

void CampaignMapView::DismissBars()
{
    if (OkCancelBottomBar* bar = _bar.Get())
    {
        bar->Dismiss();
    }
    _bar = nullptr;
    if (DialogBottomBar* dialog = _dialogBar.Get();
        dialog != nullptr && dialog->Object().IsActiveSelf())
    {
        dialog->Dismiss();
    }
    _dialogBar = nullptr;
}

void CampaignMapView::ShowCampaignState::AfterIntro(CampaignMapView& mapView)
{
    mapView._isWalkPending = true;
}

void CampaignMapView::ShowCampaignState::OnLocationNodeTapped(CampaignMapView& mapView,
                                                              int location)
{
    mapView.PickLocation(location);
}

void CampaignMapView::Pick(int location)
{
    if (!_isDismissed && _phase != Phase::Leaving)
    {
        _state->OnLocationNodeTapped(*this, location);
    }
}

void CampaignMapView::PickLocation(int location)
{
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
    if (_phase != Phase::Sliding && _phase != Phase::Resting)
    {
        WalkTo(location);
    }
}

void CampaignMapView::Step(int direction)
{
    if (_isDismissed || !_state->AnswersKeys() || _phase == Phase::Leaving ||
        !_picker->Step(direction))
    {
        return;
    }
    Sounds::PlaySound(Sounds::MAP_NODE_TAPPED);
    if (_phase != Phase::Sliding && _phase != Phase::Resting)
    {
        WalkTo(_picker->Selected());
    }
}

void CampaignMapView::SetOut()
{
    if (_isDismissed || _phase != Phase::Choosing || _picker->HasSetOut())
    {
        return;
    }
    LeaveToSetOut();
}

void CampaignMapView::LeaveToSetOut()
{
    const engine::Handle<CampaignMapView> self(this);
    // The camera goes home while the map slides away, to where the journey begins.
    NarratorStage::Get().ResetCameraView();
    Leave(
        [self]
        {
            if (CampaignMapView* live = self.Get(); live != nullptr && !live->_picker->SetOut())
            {
                // Refused: the map comes back to be chosen on again.
                live->_isDismissed = false;
            }
        });
}

void CampaignMapView::Back()
{
    if (_isDismissed || _phase != Phase::Choosing)
    {
        return;
    }
    std::function<void()> back = std::move(_back);
    Leave(std::move(back));
}

void CampaignMapView::SelectNode(int location)
{
    if (!_isDismissed && _phase != Phase::Leaving)
    {
        _state->OnSelectNode(*this, location);
    }
}

void CampaignMapView::ZoomToLocation(int location)
{
    engine::Camera* camera = CameraUtil::MainCamera();
    engine::SceneObject* node = Node(location);
    if (camera == nullptr || node == nullptr)
    {
        return;
    }
    engine::Tweens& tweens = Object().Manager().GetEngine().GetTweens();
    const engine::Vec3 at = node->GetTransform().Position();
    engine::SceneObject& eye = camera->Object();
    engine::MoveTo(tweens, eye, {at.x, at.y, eye.GetTransform().Position().z}, ZOOM_SECONDS);
    const engine::Handle<CampaignMapView> self(this);
    engine::OrthographicSizeTo(tweens, *camera, ZOOMED_ORTHO_SIZE, ZOOM_SECONDS)
        .OnComplete(
            [self, location]
            {
                if (CampaignMapView* live = self.Get(); live != nullptr && !live->_isDismissed)
                {
                    live->_state->AfterZoomIntoLocation(*live, location);
                }
            });
}

void CampaignMapView::OfferLocation(std::function<void()> accepted)
{
    AcceptCancelButtonGroupView* pair = AcceptCancelButtonGroupView::Show(ACCEPT_CANCEL_Y);
    _acceptCancelButtonGroup = pair;
    if (pair == nullptr)
    {
        return;
    }
    const engine::Handle<CampaignMapView> self(this);
    if (engine::Button* accept = pair->AcceptButton.Get())
    {
        accept->OnClick().Subscribe(
            [self, accepted]
            {
                if (CampaignMapView* live = self.Get())
                {
                    live->PutPairAway(accepted);
                }
            });
    }
    if (engine::Button* cancel = pair->CancelButton.Get())
    {
        cancel->OnClick().Subscribe(
            [self]
            {
                if (CampaignMapView* live = self.Get())
                {
                    live->PutPairAway({});
                    NarratorStage::Get().ResetCameraZoom();
                }
            });
    }
}

void CampaignMapView::PutPairAway(std::function<void()> then)
{
    AcceptCancelButtonGroupView* pair = _acceptCancelButtonGroup.Get();
    _acceptCancelButtonGroup = nullptr;
    if (pair == nullptr)
    {
        return;
    }
    const engine::Handle<AcceptCancelButtonGroupView> lowered(pair);
    const engine::TweenHandle down = pair->Dismiss();
    const auto hide = [lowered, then]
    {
        if (AcceptCancelButtonGroupView* live = lowered.Get())
        {
            live->Object().SetActive(false);
        }
        if (then)
        {
            then();
        }
    };
    if (engine::Tween* tween = down.Get())
    {
        tween->OnComplete(hide);
    }
    else
    {
        hide();
    }
}

AcceptCancelButtonGroupView* CampaignMapView::AcceptCancelPair() const
{
    return _acceptCancelButtonGroup.Get();
}

void CampaignMapView::InitialLocationState::OnSelectNode(CampaignMapView& mapView, int location)
{
    mapView.ZoomToLocation(location);
}

void CampaignMapView::InitialLocationState::AfterZoomIntoLocation(CampaignMapView& mapView,
                                                                  int /*location*/)
{
    const engine::Handle<CampaignMapView> self(&mapView);
    mapView.OfferLocation(
        [self]
        {
            CampaignMapView* live = self.Get();
            if (live == nullptr)
            {
                return;
            }
            NarratorStage::Get().ResetCameraView();
            live->Leave(std::move(live->_back));
        });
}

void CampaignMapView::ShowCampaignState::AfterZoomIntoLocation(CampaignMapView& mapView,
                                                               int location)
{
    const engine::Handle<CampaignMapView> self(&mapView);
    mapView.OfferLocation(
        [self, location]
        {
            CampaignMapView* live = self.Get();
            if (live == nullptr || live->_picker->HasSetOut())
            {
                return;
            }
            live->_picker->Pick(location);
            live->LeaveToSetOut();
        });
}

CampaignMapView* CampaignMapView::ShowPassing(HeroClass heroClass)
{
    CampaignMapView* map = Show(
        heroClass, [](int) {}, [] {});
    if (map != nullptr)
    {
        map->_state = std::make_unique<MapViewState>();
    }
    return map;
}

void CampaignMapView::SlideAway()
{
    if (!_isDismissed && _phase != Phase::Leaving)
    {
        Leave({});
    }
}

void CampaignMapView::Leave(std::function<void()> then)
{
    DismissBars();
    StopFollowing();
    _afterLeaving = std::move(then);
    Enter(Phase::Leaving);
}

void CampaignMapView::Dismiss()
{
    if (_isDismissed)
    {
        return;
    }
    _isDismissed = true;
    DismissBars();
    StopFollowing();
    Object().SetActive(false);
    Object().Manager().Destroy(Object());
}

void CampaignMapView::OnUpdate()
{
    if (_isDismissed)
    {
        return;
    }
    _phaseTime += GetTime().DeltaTime();
    engine::Transform& transform = Object().GetTransform();
    const float x = transform.LocalPosition().x;
    switch (_phase)
    {
    case Phase::Sliding:
    {
        const auto t = static_cast<float>(std::min(_phaseTime / SLIDE_SECONDS, 1.0));
        transform.SetLocalPosition(
            {x, _restY + SLIDE_HEIGHT * (1.0f - engine::EaseValue(engine::Ease::OutQuad, t)),
             0.0f});
        if (t >= 1.0f)
        {
            Enter(Phase::Resting);
            _state->AfterIntro(*this);
        }
        return;
    }
    case Phase::Resting:
        if (_isWalkPending && _phaseTime >= FIRST_WALK_DELAY_SECONDS)
        {
            _isWalkPending = false;
            WalkTo(_picker->Selected());
        }
        return;
    case Phase::Walking:
    {
        engine::SceneObject* token = _token.Get();
        const double t = _walkSeconds > 0.0 ? std::min(_phaseTime / _walkSeconds, 1.0) : 1.0;
        if (token != nullptr && _walk.size() >= 2)
        {
            // Evenly along the path's polyline: the same pace on every leg.
            // Evenly along the curve, at one pace from start to end.
            float along = static_cast<float>(t) * _walkLength;
            engine::Vec3 at = _walk.back();
            for (std::size_t i = 1; i < _walk.size(); ++i)
            {
                const engine::Vec3 a = _walk[i - 1];
                const engine::Vec3 b = _walk[i];
                const float length = std::hypot(b.x - a.x, b.y - a.y);
                if (along <= length && length > 0.0f)
                {
                    at = engine::Vec3::Lerp(a, b, along / length);
                    break;
                }
                along -= length;
            }
            at.y += TOKEN_LIFT;
            token->GetTransform().SetLocalPosition(at);
        }
        if (t >= 1.0)
        {
            Arrive();
        }
        break;
    }
    case Phase::Leaving:
    {
        const auto t = static_cast<float>(std::min(_phaseTime / SLIDE_SECONDS, 1.0));
        transform.SetLocalPosition(
            {x, _restY + SLIDE_HEIGHT * engine::EaseValue(engine::Ease::InQuad, t), 0.0f});
        if (t >= 1.0f)
        {
            const std::function<void()> then = std::move(_afterLeaving);
            _afterLeaving = nullptr;
            _isDismissed = true;
            const engine::Handle<CampaignMapView> self(this);
            if (then)
            {
                then();
            }
            if (self.Get() == nullptr)
            {
                return;
            }
            if (_isDismissed)
            {
                _isDismissed = false;
                Dismiss();
            }
            else
            {
                transform.SetLocalPosition({x, _restY, 0.0f});
                Arrive();
            }
        }
        return;
    }
    case Phase::Choosing:
        break;
    }
    if (!_state->AnswersKeys())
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

JumpingMapBanner* CampaignMapView::Banner(int location) const
{
    return location >= 0 && location < static_cast<int>(_banners.size())
               ? _banners[static_cast<std::size_t>(location)].Get()
               : nullptr;
}

std::string CampaignMapView::BannerText() const
{
    const JumpingMapBanner* banner = Banner(_walkTarget);
    return banner != nullptr && banner->IsShown() ? banner->Text() : std::string();
}

std::string CampaignMapView::DialogText() const
{
    const DialogBottomBar* dialog = _dialogBar.Get();
    const engine::TextLabel* line = dialog != nullptr ? dialog->Text.Get() : nullptr;
    return dialog != nullptr && line != nullptr && dialog->Object().IsActiveSelf() ? line->Text()
                                                                                   : std::string();
}

DialogBottomBar* CampaignMapView::DialogBar() const
{
    return _dialogBar.Get();
}

OkCancelBottomBar* CampaignMapView::Bar() const
{
    return _bar.Get();
}

engine::Vec3 CampaignMapView::TokenPosition() const
{
    const engine::SceneObject* token = _token.Get();
    return token != nullptr ? token->GetTransform().LocalPosition() : engine::Vec3{};
}

} // namespace game
