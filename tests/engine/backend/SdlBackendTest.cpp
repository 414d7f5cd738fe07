/*
 * Runs the desktop backend against made-up SDL events and checks what the engine gets from them:
 * key states, pause and focus notifications, quit requests and screen sizes; a last test reads
 * back a rendered frame. The fixture starts the backend on its engine and puts a NotificationLog
 * in the scene. Tests then push events onto SDL's queue, Poll hands them to the engine, and the
 * checks read the engine or the _heard list. The window's own start-up events wait in the same
 * queue, so tests that need a clean start poll once first.
 */
#include "engine/backend/SdlBackend.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Keyboard.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "tests/engine/PlatformTestHelpers.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using engine::Engine;
using engine::KeyCode;
using engine::backend::SdlBackend;

// Writes down the application notifications it hears, in order.
class NotificationLog final : public engine::Component
{
public:
    explicit NotificationLog(std::vector<std::string>& heard) : _heard(heard) {}

protected:
    // The text records both the kind of call and its flag, so one list keeps the order between
    // pause and focus changes.
    void OnApplicationPause(bool paused) override { _heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { _heard.push_back(focused ? "focus" : "blur"); }

private:
    std::vector<std::string>& _heard;
};

// SDL's dummy video driver gives a real window and software renderer without any display, so
// the event translation and the screenshot run here exactly as on the desktop.
class SdlBackendTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Must come before Start, since SDL picks its video driver when video is initialised.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        std::string error;
        ASSERT_TRUE(_backend.Start(_engine, error)) << error;
        _engine.Scenes().CreateObject("log").AddComponent<NotificationLog>(_heard);
        _engine.Step(0.0);
        // SDL numbers windows from 1 when its video starts, so the first window opened has ID 1.
        // The check below stops the test should that not hold.
        _window = SDL_GetWindowFromID(1);
        ASSERT_NE(_window, nullptr);
    }

    // Queues a key event with only its keycode set; the scancode stays 0, so the backend has to go
    // by the keycode. SDL copies the event, so the local may go out of scope.
    void PushKey(Uint32 type, SDL_Keycode key, Uint8 repeat = 0)
    {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&event);
    }

    void PushWindow(SDL_WindowEventID id)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(id);
        event.window.windowID = SDL_GetWindowID(_window);
        SDL_PushEvent(&event);
    }

    // One frame of input. BeginFrame comes first because it ends the previous frame's pressed and
    // released marks; after the poll it would wipe the ones just delivered.
    void Poll()
    {
        _engine.GetKeyboard().BeginFrame();
        _backend.PollEvents(_engine);
    }

    // Declared before the engine and the backend, so it is there while they are built and torn
    // down.
    enginetest::LogCapture _quiet;
    Engine _engine;
    // Declared after the engine, so it is destroyed while the engine it was started on still
    // exists.
    SdlBackend _backend;
    // Looked up, not owned: the fixture does not destroy it.
    SDL_Window* _window = nullptr;
    std::vector<std::string> _heard;
};

TEST_F(SdlBackendTest, TheWindowStartsAtItsDefaultSize)
{
    EXPECT_EQ(_engine.GetScreen().Width(), SdlBackend::DEFAULT_WIDTH);
    EXPECT_EQ(_engine.GetScreen().Height(), SdlBackend::DEFAULT_HEIGHT);
    EXPECT_STREQ(SDL_GetWindowTitle(_window), "Ninecell");
    EXPECT_NE(SDL_GetWindowFlags(_window) & SDL_WINDOW_RESIZABLE, 0u);
}

TEST_F(SdlBackendTest, KeysReachTheKeyboardOncePerPhysicalPress)
{
    Poll(); // drop the window's own start-up events
    PushKey(SDL_KEYDOWN, SDLK_d);
    PushKey(SDL_KEYDOWN, SDLK_KP_ENTER);
    PushKey(SDL_KEYDOWN, SDLK_CAPSLOCK); // unknown to the engine: ignored
    Poll();
    EXPECT_TRUE(_engine.GetKeyboard().WasPressedThisFrame(KeyCode::D));
    EXPECT_TRUE(_engine.GetKeyboard().WasPressedThisFrame(KeyCode::KeypadEnter));

    PushKey(SDL_KEYDOWN, SDLK_d, 1); // auto-repeat while held
    Poll();
    EXPECT_FALSE(_engine.GetKeyboard().WasPressedThisFrame(KeyCode::D));
    // The held state carries over from the first press; only the pressed mark ended with its
    // frame.
    EXPECT_TRUE(_engine.GetKeyboard().IsHeld(KeyCode::D));

    PushKey(SDL_KEYUP, SDLK_d);
    Poll();
    EXPECT_TRUE(_engine.GetKeyboard().WasReleasedThisFrame(KeyCode::D));
    EXPECT_FALSE(_engine.GetKeyboard().IsHeld(KeyCode::D));
}

TEST_F(SdlBackendTest, WindowEventsBecomeFocusAndPauseNotifications)
{
    Poll();
    // Drops what the start-up events caused, so the list holds only the answers to the events
    // pushed below.
    _heard.clear();
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    PushWindow(SDL_WINDOWEVENT_SHOWN);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    Poll();
    // Six events give four entries: the second minimise adds no second pause, and restored
    // followed by shown gives a single resume.
    EXPECT_EQ(_heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_FALSE(_engine.IsQuitRequested());
}

TEST_F(SdlBackendTest, ClosingTheWindowAsksToQuit)
{
    for (const bool viaQuitEvent : {false, true})
    {
        SCOPED_TRACE(viaQuitEvent ? "SDL_QUIT" : "window close");
        // A new engine each round, as a quit request left from the first would let the second pass
        // untested. It is also why PollEvents is called directly: Poll would pass the fixture's
        // engine.
        Engine engine;
        SDL_Event event{};
        if (viaQuitEvent)
        {
            event.type = SDL_QUIT;
        }
        else
        {
            event.type = SDL_WINDOWEVENT;
            event.window.event = SDL_WINDOWEVENT_CLOSE;
            event.window.windowID = SDL_GetWindowID(_window);
        }
        SDL_PushEvent(&event);
        _backend.PollEvents(engine);
        EXPECT_TRUE(engine.IsQuitRequested());
    }
}

TEST_F(SdlBackendTest, AResizeUpdatesTheScreen)
{
    // No event is pushed by hand here; the new size has to reach the screen through the poll.
    SDL_SetWindowSize(_window, 900, 1600);
    Poll();
    EXPECT_EQ(_engine.GetScreen().Width(), 900);
    EXPECT_EQ(_engine.GetScreen().Height(), 1600);
}

TEST_F(SdlBackendTest, TheScreenshotIsTheClearedFrameAtTheWindowSize)
{
    enginetest::TempFolder folder;
    const std::string path = folder / "frame.png";
    const engine::FileStatus status = _backend.RenderFrame(path);
    ASSERT_TRUE(status) << status.error;

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << SDL_GetError();
    // A loaded PNG may have another pixel layout. RGBA32 puts the bytes in the order red, green,
    // blue, alpha on any machine, which the indices below count on.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made a surface of its own, so this one can go, and before the check, so that
    // a failed conversion does not leak it.
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, SdlBackend::DEFAULT_WIDTH);
    EXPECT_EQ(image->h, SdlBackend::DEFAULT_HEIGHT);
    const auto* pixels = static_cast<const Uint8*>(image->pixels);
    // The first pixel, the middle and the last pixel of a 1280 by 720 frame.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{640, 360}, std::pair{1279, 719}})
    {
        // Rows are pitch bytes apart, which may be more than four bytes a pixel. With a pitch of
        // 5120, the point 640,360 lies at 360 * 5120 + 640 * 4 = 1845760.
        const Uint8* pixel = pixels + y * image->pitch + x * 4;
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_EQ(pixel[0], engine::backend::CLEAR_COLOUR.r);
        EXPECT_EQ(pixel[1], engine::backend::CLEAR_COLOUR.g);
        EXPECT_EQ(pixel[2], engine::backend::CLEAR_COLOUR.b);
        EXPECT_EQ(pixel[3], 255);
    }
    SDL_FreeSurface(image);
}

} // namespace
