#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioTypes.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "text/StaticText.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace engine
{
class Image;
class SceneManager;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game
{

// The main menu's column of buttons over the narrator's cabin, with the game's name above it.
// One column is made and reused for the whole program: Dismiss puts it away, Create and Show
// bring it back. Show slides the buttons in from the sides and Dismiss drops them below the
// screen, a row at a time, before the column turns off; a column on its way out takes no
// press. While nothing is open on the "main" stack the arrow keys move its selection
// (stopping at the ends) and a confirm key presses the selected button.
class MainMenuButtons final : public engine::Component, public StaticTextOwner
{
public:
    // The labels of every button but the start button, which says begin or resume.
    std::vector<StaticTextField> StaticTextFields() override;
    enum class Entry : std::size_t
    {
        Start,
        GameMode,
        RunHistory,
        DailyChallenge,
        Encyclopedia,
        Credits,
        Quit,
    };
    static constexpr std::size_t ENTRY_COUNT = 7;
    static constexpr double SLIDE_IN_SECONDS = 0.3;
    static constexpr double SLIDE_OUT_SECONDS = 0.4;
    static constexpr double SHADE_SECONDS = 0.2;

    // The column, made from its template on first use; none when the template cannot be had.
    static MainMenuButtons* Create();
    // The column as it stands (none before the first Create or after its scene went).
    static MainMenuButtons* Instance() { return _instance.Get(); }
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    MainMenuButtons& Show();
    void Dismiss();
    // Labels the buttons again from the catalogue, the start button for a run save that
    // appeared or went.
    void SyncResumeButton();

    // What the start button says, on one line: resume with a run to go back to, begin
    // otherwise; upper case in Russian and lower case in every other language.
    static std::string StartLabel(bool runExists, bool isRussian);

    engine::Button* ButtonOf(Entry entry) const;
    // The painted cabin behind the column, faded as one with the shade.
    engine::CanvasGroup* Backdrop() const { return _backdrop.Get(); }
    // The photo on the cabin's wall, which shows the portrait the player chose.
    engine::Image* Photo() const;
    // The selected entry, moved by the arrow keys.
    Entry Selected() const { return _selected; }
    void Press(Entry entry);
    // On its way out: the buttons are falling and the column turns off when they are gone.
    bool IsLeaving() const { return _isLeaving; }
    // Shown with every button at rest.
    bool IsSettled() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void Wire();
    void Select(Entry entry);
    void MoveSelection(int step);
    bool IsShown(Entry entry) const;
    void SlideIn();
    void StartCandle();
    void StopCandle();
    void StopSlides();

    static void GoStart();
    static void GoContinue();
    static void AskBeforeGameModes();
    static void GoQuit();
    static void ReturnToMenu();

    static inline engine::Handle<MainMenuButtons> _instance;
    std::array<engine::Handle<engine::Button>, ENTRY_COUNT> _buttons;
    engine::Handle<engine::Image> _shade;
    // The painted cabin (window, candle, photo) that fades in and out with the shade.
    engine::Handle<engine::CanvasGroup> _backdrop;
    engine::Handle<engine::SceneObject> _logo;
    // The candle's sound while the name is shown.
    engine::EventInstance _candleSound;
    engine::Handle<engine::Image> _photo;
    Entry _selected = Entry::Start;
    float _baseShadeAlpha = 1.0f;
    bool _isLeaving = false;
};

} // namespace game
