#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/audio/AudioTypes.h"

#include <functional>
#include <string>
#include <vector>

namespace engine
{
class Image;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class Journey;
class OkCancelBottomBar;
class SubDungeon;
class SpriteBasedShade;

// How one cap of the journey's progress bar looks: one cap per dungeon, the last of a full
// journey the final cap without a number, a boss's cap red with a white number, the others plain
// with a dark number, and a cross over every completed dungeon.
struct MapCap
{
    enum class Kind
    {
        Normal,
        Boss,
        Final,
    };

    bool Visible = false;
    Kind Look = Kind::Normal;
    // Counted from 1; empty on the final cap.
    std::string Number;
    bool Crossed = false;
};

// The caps of a bar with nodeCount places for the journey: every place gets its look each time,
// so a bar shown again for a longer journey shows every cap it fills.
std::vector<MapCap> MapCapsFor(const Journey& journey, int nodeCount);

// The location card's words: the first three words of the name, upper-cased.
std::vector<std::string> LocationNameWords(const std::string& name);

// Where the card's words go: each word's centre, and one size for all of them as a share of
// the full size. The words sit side by side on one line, a space apart and centred; a name too
// wide for one line takes two, split where the longer line is shortest; a name too wide even
// then is set smaller until its longest line fits.
struct NameWordsPlacement
{
    float Scale = 1.0f;
    std::vector<engine::Vec2> Centres;
};
// widths: each word's width at the full size; lineHeight: a line's height at the full size;
// box: the room the name has, at the full size, centred on (0, 0).
NameWordsPlacement PlaceNameWords(const std::vector<float>& widths, float space, float lineHeight,
                                  engine::Vec2 box);

// Where a camera that wants to look at a point looks instead so that the map stays in view:
// the whole map where the view is larger than it, else nothing but map. Halves of sizes.
engine::Vec2 KeepMapInView(engine::Vec2 wanted, engine::Vec2 mapCentre, engine::Vec2 mapHalf,
                           engine::Vec2 viewHalf);

// The journey map between two dungeons, on a layer of its own over the shade that covers the
// board. Of the land it shows home, the journey's dungeons up to the one about to be played
// and the one route into it. It comes down from above onto its rest (a second), unfolds,
// pauses half a second, and then the camera slides onto the hero's token and follows it along
// the route to the next dungeon (one second's pause, then a second per fifty waypoints) with
// footsteps and the narrator's wandering mumble. A second after the walk the caps of the
// journey come up, the next dungeon's card rises under its glass with its name popping in word
// by word, and the OK bar arms the departure. A confirm key or a click on the map before then
// ends the walk at once; the confirm key (or OK) after it sets out, and the map rises a little
// as it goes.
class NavigableMap final : public engine::Component
{
public:
    static constexpr double SLIDE_SECONDS = 1.0;
    static constexpr double UNFOLD_SECONDS = 0.8;
    // How far into the unfolding the drawn map shows through.
    static constexpr double REVEAL_SECONDS = 0.5;
    // The unfolding's last stretch that a skip leaves to play.
    static constexpr double UNFOLD_TAIL_SECONDS = 0.2;
    static constexpr double PAUSE_SECONDS = 0.5;
    static constexpr double WALK_DELAY_SECONDS = 1.0;
    static constexpr double FOOTSTEP_SECONDS = 0.3;
    static constexpr double LINGER_SECONDS = 1.0;
    static constexpr double GLASS_SECONDS = 1.0;
    static constexpr double WORD_DELAY_SECONDS = 0.3;
    static constexpr double WORD_POP_SECONDS = 0.2;
    static constexpr double CAMERA_HOME_SECONDS = 0.5;
    static constexpr float SHADE_OPACITY = 169.0f / 255.0f;
    static constexpr int PROGRESS_NODES = 9;
    // The narrator's voice hears this parameter turn to 1 when the walk ends.
    static constexpr const char* MUMBLE_END_PARAMETER = "mapIsEnded";

    enum class Phase
    {
        Sliding,
        Unfolding,
        Pausing,
        Walking,
        Lingering,
        Carding,
        Waiting,
    };

    // The map on show, or none.
    static NavigableMap* Current();
    // A fresh map of the journey with the token at the place before dungeon
    // currentDungeonIndex, not yet shown; none without a scene to build it in. The dungeon
    // about to be played is the journey's own, so the last argument is not read.
    static NavigableMap* Create(Journey& journey, int currentDungeonIndex,
                                const SubDungeon* currentDungeon);
    // Slides the map down onto its rest; it waits there, folded, until the walk starts.
    NavigableMap& Show();
    // Unfolds the map and walks the token to the next dungeon (StartVisit).
    void StartAnimateJourney(int startingNode, int endingNode);
    // The walk along the route into journey dungeon startLocationIndex, the one the map was
    // built for; it goes on frame by frame once the slide-in has ended. The goal is not read.
    void StartVisit(int startLocationIndex, int goalLocationIndex);
    // Takes the map, its shade, its bar and its card away, and the camera home.
    void Dismiss();
    // Ends the unfolding and the walk at once; the pauses between them still run.
    void SkipToEndOfJourneyAnimation();

    // The height the map comes to rest at once shown, from just above it; the drawn map sits
    // as far above the map's origin, so that at rest it is in the middle of the view.
    static constexpr float FINAL_Y_POSITION = -1750.0f;

    Phase CurrentPhase() const { return _phase; }
    bool IsWalked() const { return _isPathCompleted; }
    bool IsRevealed() const { return _isRevealed; }
    // The narrator's voice over the walk, from its start until the sounds are let go.
    engine::EventInstance VelkinMumbleVo() const { return _velkinMumbleVo; }
    engine::Vec3 TokenPosition() const;
    engine::Vec3 TokenWorldPosition() const;
    const std::vector<engine::Vec3>& Waypoints() const { return _waypoints; }
    OkCancelBottomBar* OkBar() const;
    const std::vector<MapCap>& Caps() const { return _caps; }
    // The card's words as shown.
    std::vector<std::string> CardWords() const;
    // The card's word slot as it stands (scale 0 before it pops in); none past the slots.
    engine::SceneObject* CardWord(int slot) const;
    engine::SceneObject* Card() const;
    // The parchment, which answers a click.
    engine::SceneObject* Parchment() const;
    engine::SceneObject* Glass() const;

    // What the confirm key and OK do once the walk is over: the caller's, cleared when the map
    // is dismissed.
    std::function<void()> OnContinueAction;

    // The drawn map's art, shown once the unfolding has opened far enough.
    engine::Handle<engine::Image> StaticMap;
    // The folded parchment that opens.
    engine::Handle<engine::SceneObject> MapAnimation;
    engine::Handle<engine::SceneObject> HeroToken;
    // Parent of every place of the land, each with its marker; only home and the journey's
    // dungeons up to the one about to be played show.
    engine::Handle<engine::SceneObject> LocationRootNode;
    // The graph's pieces, each with its points as children, never shown: the models the
    // routes are laid out from.
    engine::Handle<engine::SceneObject> PathRootNode;
    // The layer of the places, shown and hidden with the drawn map.
    engine::Handle<engine::SceneObject> DungeonsRootNode;
    // One holder per dungeon of the journey, holding the route into it; only the route about
    // to be walked shows.
    engine::Handle<engine::SceneObject> CalculatedJourneyPath;
    // The ids of the journey's dungeons, in its order.
    std::vector<std::string> LocationIds;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void SlideAway();
    void Build(Journey& journey, int currentDungeonIndex);
    void Enter(Phase phase);
    // The drawn map, its routes, its places and the token, shown or hidden together.
    void ShowDrawnMap(bool isShown);
    void StartWalk();
    void FinishWalk();
    void ReleaseSounds();
    void ShowCardAndCaps();
    void ArmContinue();
    void PlaceToken(double progress);
    // The token lets go of the camera, which stays where it is.
    void DropCameraTarget();
    void AnimateCard();

    std::vector<engine::Vec3> _waypoints;
    // The waypoints of each holder's route.
    std::vector<std::vector<engine::Vec3>> _routes;
    std::vector<MapCap> _caps;
    std::vector<engine::Handle<engine::TextGraphic>> _cardWords;
    engine::Handle<engine::SceneObject> _card;
    engine::Handle<engine::SceneObject> _glass;
    engine::Handle<engine::SceneObject> _cardShade;
    engine::Handle<engine::SceneObject> _capRow;
    engine::Handle<OkCancelBottomBar> _okBar;
    engine::Handle<SpriteBasedShade> _shade;
    engine::Handle<engine::SceneObject> _cameraAim;
    engine::EventInstance _unfoldSound;
    engine::EventInstance _velkinMumbleVo;
    engine::EventInstance _footstep;
    Phase _phase = Phase::Sliding;
    double _phaseTime = 0.0;
    double _sinceFootstep = 0.0;
    double _walkSeconds = 0.0;
    double _slideTime = 0.0;
    bool _isSlideDone = false;
    int _poppedWords = 0;
    bool _isPathCompleted = false;
    bool _isRevealed = false;
    bool _isSkipped = false;
    // Skipped while the narrator spoke over the walk: his voice is stopped, not let finish.
    bool _isVoiceCut = false;
    bool _isContinueArmed = false;
    bool _isDismissed = false;
    // Shown, and told to walk: the slide waits for the one, the unfolding for the other.
    bool _isShown = false;
    bool _isVisiting = false;
    // Once dismissed: how far the slide away has come, in seconds, and where it began.
    double _leavingTime = 0.0;
    float _leavingFromY = 0.0f;
};

} // namespace game
