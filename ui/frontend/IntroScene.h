#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace engine
{
class SceneManager;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game
{

// The short night scene between the loading screen and the main menu: the game's name hangs
// over the hills and fades, the view sinks to the narrator's lit cabin, a knock, and the view
// opens on the menu. A click skips straight to the end.
class IntroScene final : public engine::Component
{
public:
    static constexpr double LOGO_SECONDS = 1.7;
    static constexpr double LOGO_VANISH_SECONDS = 0.6;
    static constexpr double PAN_SECONDS = 2.4;
    // From the end of the intro (or a skip) to the menu.
    static constexpr double FADE_TO_MENU_SECONDS = 0.5;
    static constexpr const char* SKIP_DEBOUNCE_KEY = "SkipIntro";

    // A new intro from its template; none without the template.
    static IntroScene* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    // The intro while it plays, else none.
    static IntroScene* Current() { return _current.Get(); }

    IntroScene& Show();
    // Once, however often it is asked: ends the intro and goes on to the menu.
    void SkipIntro();
    bool HasEnded() const { return _hasEnded; }

protected:
    void OnDestroy() override;

private:
    engine::Routine Play();
    static engine::Routine FinishIntro(engine::Handle<IntroScene> intro);

    static inline engine::Handle<IntroScene> _current;
    engine::Handle<engine::SceneObject> _logo;
    engine::Handle<engine::SceneObject> _landscape;
    engine::RoutineHandle _playing;
    bool _isSkipped = false;
    bool _hasEnded = false;
};

} // namespace game
