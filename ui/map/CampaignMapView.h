#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "model/Campaign.h"
#include "profile/HeroClass.h"
#include "ui/map/CampaignMapPicker.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class AcceptCancelButtonGroupView;
class DialogBottomBar;
class FollowObject;
class JumpingMapBanner;
class OkCancelBottomBar;
class PathRenderer;

// The campaign map of a campaign start: the start and the locations of the hero's campaign as
// nodes on the hero's path across a parchment; reached locations gilded, locked ones under a
// padlock. The map slides down from above; a second later the hero's token walks from the
// start to the newest open location, on a smooth curve through the locations on the way (the
// path's length over 600 units a second), the camera
// keeping it in the middle of the view, while that location's banner pops up, and then the
// leg's travel dialog (in its own bar, which a click slides away) and the OK bar come. A click (or
// an arrow) on another open location walks the token there; OK (or the confirm key) sets out on
// it and cancel turns back, each once the map has slid away again. A campaign with no locations
// of its own shows its start under the campaign's name, and OK sets out from there.
class CampaignMapView final : public engine::Component
{
public:
    static constexpr double SLIDE_SECONDS = 1.0;
    static constexpr float SLIDE_HEIGHT = 5000.0f;
    static constexpr double FIRST_WALK_DELAY_SECONDS = 1.0;
    static constexpr float WALK_SPEED = 600.0f;
    // The camera's size when it zooms onto a location.
    static constexpr float ZOOMED_ORTHO_SIZE = 1000.0f;
    static constexpr double ZOOM_SECONDS = 0.5;
    // Where the accept and cancel pair rises to, below the camera's centre.
    static constexpr float ACCEPT_CANCEL_Y = -800.0f;

    enum class Phase
    {
        Sliding,
        Resting,
        Walking,
        Choosing,
        Leaving,
    };

    // What the map does once it has landed, when a location is tapped, when one of the map's
    // markers is chosen and once the camera has zoomed onto a location. The base state does
    // nothing: the map passing by between two dungeons of a journey.
    class MapViewState
    {
    public:
        virtual ~MapViewState() = default;
        virtual void AfterIntro(CampaignMapView& /*mapView*/) {}
        virtual void OnSelectNode(CampaignMapView& /*mapView*/, int /*location*/) {}
        virtual void AfterZoomIntoLocation(CampaignMapView& /*mapView*/, int /*location*/) {}
        virtual void OnLocationNodeTapped(CampaignMapView& /*mapView*/, int /*location*/) {}
        virtual bool AnswersKeys() const { return false; }
    };
    // A map before anyone gave it a state: a chosen marker zooms onto its location, which then
    // offers the accept and cancel pair; accept goes back to the hero selection, cancel zooms
    // out again.
    class InitialLocationState final : public MapViewState
    {
    public:
        void OnSelectNode(CampaignMapView& mapView, int location) override;
        void AfterZoomIntoLocation(CampaignMapView& mapView, int location) override;
    };
    // The campaign start: a second after landing the token walks to the picked location, whose
    // leg's dialog and the OK bar then come; a tapped open location is walked to, a locked one
    // refused.
    class ShowCampaignState final : public MapViewState
    {
    public:
        void AfterIntro(CampaignMapView& mapView) override;
        void OnLocationNodeTapped(CampaignMapView& mapView, int location) override;
        // Zoomed onto a location: the accept and cancel pair sets out on it or zooms out again.
        void AfterZoomIntoLocation(CampaignMapView& mapView, int location) override;
        bool AnswersKeys() const override { return true; }
    };

    static CampaignMapView* Current();
    static CampaignMapView* Show(HeroClass heroClass, std::function<void(int)> setOut,
                                 std::function<void()> back);
    // The map passing by between two dungeons of a campaign journey: it slides in and stays
    // still, with nothing to choose, until it is slid away.
    static CampaignMapView* ShowPassing(HeroClass heroClass);
    // Slides the map back up and dismisses it, choosing nothing.
    void SlideAway();
    // Takes the map away at once.
    void Dismiss();

    const CampaignMapPicker& Picker() const { return *_picker; }
    // A click on the node of a location: a locked one only sounds the refusal.
    void Pick(int location);
    void Step(int direction);
    void SetOut();
    void Back();
    // One of the map's markers chosen: what the state does with it.
    void SelectNode(int location);
    // The camera onto a location and in to the zoomed size; the state hears when it is there.
    void ZoomToLocation(int location);
    AcceptCancelButtonGroupView* AcceptCancelPair() const;

    Phase CurrentPhase() const { return _phase; }
    const MapViewState& State() const { return *_state; }
    // The location the token stands on (or last left).
    int TokenLocation() const { return _currentIndex; }
    double WalkSeconds() const { return _walkSeconds; }
    // The node of a location (0 for the start), or none.
    engine::SceneObject* Node(int location) const;
    bool HasPadlock(int location) const;
    // The name on the banner of the picked location.
    std::string BannerText() const;
    JumpingMapBanner* Banner(int location) const;
    // The travel dialog's line while it shows; empty otherwise.
    std::string DialogText() const;
    DialogBottomBar* DialogBar() const;
    // The camera follows the token while it walks.
    bool IsCameraFollowing() const;
    OkCancelBottomBar* Bar() const;
    engine::Vec3 TokenPosition() const;

protected:
    void OnUpdate() override;
    // After the follower has moved the camera this frame.
    void OnLateUpdate() override;

private:
    void Build(HeroClass heroClass);
    void Enter(Phase phase);
    void PickLocation(int location);
    void WalkTo(int location);
    void Arrive();
    void Leave(std::function<void()> then);
    void LeaveToSetOut();
    // The accept and cancel pair over a location zoomed onto: accept runs the action once the
    // pair is down, cancel zooms out again.
    void OfferLocation(std::function<void()> accepted);
    void PutPairAway(std::function<void()> then);
    void DismissBars();
    // The camera keeps the walking token in the middle of the view, until it arrives.
    void FollowWithCamera();
    void StopFollowing();
    // The camera as near the token as keeps its view on the room's picture: past its edges
    // there is nothing but the dark behind it.
    static void KeepCameraInRoom();
    engine::Vec3 NodeAt(int location) const;

    std::unique_ptr<CampaignMapPicker> _picker;
    std::unique_ptr<PathRenderer> _path;
    std::function<void()> _back;
    std::function<void()> _afterLeaving;
    std::vector<std::string> _names;
    std::vector<Campaign::TravelDialog> _dialogs;
    std::string _campaignName;
    std::vector<engine::Handle<engine::SceneObject>> _nodes;
    std::vector<engine::Handle<JumpingMapBanner>> _banners;
    std::vector<bool> _padlocks;
    std::vector<engine::Vec3> _walk;
    engine::Handle<engine::SceneObject> _token;
    engine::Handle<DialogBottomBar> _dialogBar;
    engine::Handle<OkCancelBottomBar> _bar;
    engine::Handle<FollowObject> _cameraFollower;
    engine::Handle<AcceptCancelButtonGroupView> _acceptCancelButtonGroup;
    Phase _phase = Phase::Sliding;
    double _phaseTime = 0.0;
    double _walkSeconds = 0.0;
    float _walkLength = 0.0f;
    float _restY = 0.0f;
    int _currentIndex = 0;
    int _walkTarget = 0;
    std::unique_ptr<MapViewState> _state = std::make_unique<InitialLocationState>();
    bool _isWalkPending = false;
    bool _isDismissed = false;
};

} // namespace game
