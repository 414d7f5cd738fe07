#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioTypes.h"

#include <string_view>

namespace engine
{
class SceneManager;
class SceneObject;
class SkeletonGraphic;
class TextLabel;
class TrackEntry;
} // namespace engine

namespace game
{

// The short night scene between the loading screen and the main menu: the game's name hangs
// over the hills and fades, the view sinks to the narrator's lit cabin while someone knocks, an
// eye shows at the peephole and the door is unlocked, and the view opens on the menu out of a
// dark shade. A click skips straight to the end.
class IntroScene final : public engine::Component
{
public:
    static constexpr double LOGO_SECONDS = 1.7;
    static constexpr double LOGO_VANISH_SECONDS = 0.6;
    // The sink to the cabin; the door's animation plays over it and ends with it.
    static constexpr double PAN_SECONDS = 6.0;
    // From the end of the intro (or a skip) to the menu.
    static constexpr double FADE_TO_MENU_SECONDS = 0.5;
    // The dark shade over the first picture of the menu fades over this long.
    static constexpr double SHADE_FADE_SECONDS = 1.0;
    static constexpr const char* SKIP_DEBOUNCE_KEY = "SkipIntro";
    // The wind's parameter raised when the view zooms into the house.
    static constexpr const char* SOUND_PARAM_ZOOM_INTRO = "zoomIntro";
    // The logo's clips: it swings in once, then breathes.
    static constexpr const char* LOGO_STATE_IDLE = "idle";
    static constexpr const char* LOGO_STATE_START = "start";

    // The intro figure's events by name, each at its moment of the pan: the figure raises them
    // itself; these moments stand in when its pack could not be read.
    struct AnimationEvent
    {
        double seconds;
        const char* name;
    };
    static constexpr AnimationEvent ANIMATION_EVENTS[] = {
        {1.5, "knock"}, {3.0, "eye"}, {4.2, "unlocking"}, {5.2, "zoomin"}};

    // A new intro from its template; none without the template.
    static IntroScene* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    // The intro while it plays, else none.
    static IntroScene* Current() { return _current.Get(); }

    IntroScene& Show();
    // Once, however often it is asked: ends the intro and goes on to the menu.
    void SkipIntro();
    bool HasEnded() const { return _hasEnded; }
    // What an event of the door's animation does: the knock, the eye and the unlocking each
    // play their sound; the first zoom plays its own and raises the wind, a later one nothing.
    void AnimationState_Event(std::string_view name);
    engine::EventInstance IntroSound() const { return _introSound; }
    engine::EventInstance WindRattle() const { return _windRattle; }

protected:
    void OnDestroy() override;

private:
    engine::Routine Play();
    // The intro's figure from its pack, over the landscape; none when the pack is missing.
    void CreateIntroFigure();
    // Plays the figure's animation with its events heard; none without the figure.
    engine::Handle<engine::TrackEntry> PlayIntroFigure();
    // The painted landscape in place of the flat one, when its picture is loaded.
    void PaintLandscape();
    static engine::Routine FinishIntro(engine::Handle<IntroScene> intro);

    static inline engine::Handle<IntroScene> _current;
    int _zoomInCount = 0;
    engine::Handle<engine::SceneObject> _logo;
    engine::Handle<engine::SkeletonGraphic> _logoAnimation;
    engine::Handle<engine::SceneObject> _introSpineAnimation;
    engine::Handle<engine::SceneObject> _landscape;
    engine::Handle<engine::SceneObject> _eye;
    engine::Handle<engine::SceneObject> _door;
    engine::EventInstance _windRattle;
    engine::EventInstance _introSound;
    engine::RoutineHandle _playing;
    bool _isSkipped = false;
    bool _hasEnded = false;
};

} // namespace game
