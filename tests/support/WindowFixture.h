#pragma once

#include "engine/Math.h"
#include "profile/HeroClass.h"
#include "tests/engine/PlatformTestHelpers.h"
#include "tests/support/DesktopScreen.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace engine
{
class AudioSystem;
class Engine;
class Preferences;
class SceneObject;
namespace backend
{
class SdlBackend;
}
} // namespace engine

namespace game
{
class Belt;
class ErrorMessageView;
class Board;
class Tile;
} // namespace game

namespace game::testing
{

// A point of the game's window in the window system's pixels, from the top-left corner.
struct WindowPoint
{
    int x;
    int y;
};

// A rectangle of the window in the same pixels: left and top inclusive, right and bottom not.
struct WindowBox
{
    int left;
    int top;
    int right;
    int bottom;
};

// The game booted in-process, as the executable boots it, in its real window on the desktop
// backend, and played through the window system's own pointer and keys (xdotool).
//
// SetUp skips the test without a display, without xdotool or under a sanitizer (the window
// system's libraries are not instrumented); otherwise it boots to the main menu and finds the
// window. A test then usually calls StartSeededDungeon() and plays:
//
//   - frames: Frame(), Frames(n), PumpUntil(done) (false when `done` never came), Idle();
//   - input: Key("space"), Click(object), PointAt(object), Hold(object, frames); every step
//     pumps a couple of frames, but the window system delivers in its own time, so wait for
//     what an event does with PumpUntil before checking it;
//   - where: Where(object) finds a world or interface object in the window, BoxOf(object) the
//     pixels an interface object covers;
//   - pictures: Shot(name) draws a frame and reads it back; Brightness() and Difference()
//     compare them. Set NINECELL_KEEP_SCREENSHOTS to a folder to keep the pictures there, named
//     "<suite>-<name>.png", and look at them.
//
// The screen tests run one at a time: keys go to the window in front.
class WindowFixture : public ::testing::Test
{
public:
    // How many frames PumpUntil waits at most: ten seconds of play.
    static constexpr int FRAME_LIMIT = 600;
    static constexpr std::int32_t SEED = 2024;

    // What the boot waits for: the main menu, or, for the tests of the way there, the first
    // frame of the intro.
    enum class BootTo
    {
        Menu,
        Intro,
    };

protected:
    WindowFixture();
    explicit WindowFixture(BootTo bootTo);
    ~WindowFixture() override;

    void SetUp() override;
    void TearDown() override;

    // From the menu as a player who has finished the tutorial: the start button by its key, then
    // a click on the hero selection's card, up to the hero confirmation.
    void OpenHeroConfirmation(std::size_t card = 0);

    // A run of the hero on a fixed seed, its first dungeon dealt and the timeline idle, with
    // an empty belt and the gold given (the board's prices then never stand in the way), the
    // top bar up as the dungeon's start shows it.
    // The first monster of the board (given back in foe) clicked, up to its battle screen at
    // rest.
    void ClickFirstMonsterIntoBattle(std::shared_ptr<Tile>& foe);

    void StartSeededDungeon(HeroClass hero = HeroClass::warrior, int gold = 60,
                            std::int32_t seed = SEED);

    // Closes the game as quitting does and starts it again on the same player's data, booted as
    // SetUp boots it.
    void Restart();
    // The game started again in the language, as a player who picked it in the settings starts
    // it the next time (without the cloud's question of a later start). The test's tear-down
    // puts the player back on English, for the tests after it.
    void RestartIn(const std::string& languageId);
    // The game boots with device preferences of its own, kept over restarts, as the executable
    // has them; call it in the test's constructor. Without, it boots with none.
    void KeepDevicePreferences() { _keepsPreferences = true; }
    // The device preferences of the running game; none unless kept.
    engine::Preferences* DevicePreferences() { return _preferences.get(); }
    // Another window takes the window system's focus (the desktop's own), the pointer moved off
    // the game; FocusBack gives it back to the game.
    void FocusAway();
    void FocusBack();
    // The game window's size as the window system has it; {0, 0} when it cannot tell.
    WindowPoint WindowSize();

    void Frame();
    void Frames(int count);
    bool PumpUntil(const std::function<bool()>& done, int limit = FRAME_LIMIT);
    // The timeline's queue empty, then the slides and fades over.
    void Idle();

    // Keys as xdotool names them ("space", "Escape", "1"), to the game's window.
    void Key(const std::string& keys);
    // The pointer moved onto an object, and its left button clicked there `times` times.
    void Click(const engine::SceneObject& object, int times = 1);
    void Click(WindowPoint point, int times = 1);
    void PointAt(const engine::SceneObject& object);
    void PointAt(WindowPoint point);
    // The left button pressed on an object, held for the frames, and released.
    void Hold(const engine::SceneObject& object, int frames);
    // The left button pressed on an object and kept down; Release lets it go where it is.
    void Press(const engine::SceneObject& object);
    void Release();
    // The left button pressed at one point, moved to another in steps, and released there.
    void Drag(WindowPoint from, WindowPoint to);

    // Where an object's pivot is in the window: world objects through the main camera, objects
    // of the interface canvas as laid out there.
    WindowPoint Where(const engine::SceneObject& object) const;
    WindowPoint Where(engine::Vec3 world) const;
    // The window pixels an interface object's rectangle covers.
    WindowBox BoxOf(const engine::SceneObject& object) const;

    // Draws the next frame and reads it back; none, with the failure reported, if that fails.
    std::unique_ptr<Screenshot> Shot(const std::string& name);
    // The mean brightness (0 to 765) of a square of the picture around a point.
    static int Brightness(const Screenshot& shot, WindowPoint centre, int half = 45);
    // How much two pictures differ inside a box (0 to 765 per pixel, averaged over a sample).
    static int Difference(const Screenshot& a, const Screenshot& b, WindowBox box);
    // How many pixels of a box match.
    static int Count(const Screenshot& shot, WindowBox box,
                     const std::function<bool(Rgb pixel)>& matches);

    // The toast on screen, an error or a notice; none when no toast shows.
    static const ErrorMessageView* ShownToast();

    engine::Engine& TheEngine() { return *_engine; }
    static Belt& TheBelt();
    static Board& TheBoard();
    static engine::SceneObject* ViewOf(const Tile& tile);

private:
    void Xdotool(const std::string& arguments);
    void Boot();
    void Close();

    BootTo _bootTo = BootTo::Menu;
    enginetest::TempFolder _folder;
    // The game's audio as the executable installs it, with what it adds to every run.
    std::unique_ptr<engine::AudioSystem> _audio;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<engine::backend::SdlBackend> _backend;
    bool _keepsPreferences = false;
    bool _isLanguageChanged = false;
    std::unique_ptr<engine::Preferences> _preferences;
    std::string _window;
    std::string _closedWindow;
    std::string _shots;
};

} // namespace game::testing
