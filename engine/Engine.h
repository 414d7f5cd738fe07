#pragma once

#include "engine/Event.h"

#include <memory>
#include <string>
#include <utility>

namespace engine
{

class Keyboard;
class MainThreadQueue;
class RoutineScheduler;
class SceneManager;
class Screen;
class Time;
class Tweens;
class EventSystem;
class FontLibrary;
class Pointer;
class RenderSystem;
class TextInput;

// The runtime root: clocks, scenes with their objects and components, routines, input state and
// the main-thread queue. The application creates one and steps it once per frame; everything the
// game touches is reached through it, so a test builds a fresh engine and steps it by hand.
class Engine
{
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    SceneManager& Scenes();
    Time& GetTime();
    Keyboard& GetKeyboard();
    Screen& GetScreen();
    MainThreadQueue& GetMainThreadQueue();
    RoutineScheduler& Routines();
    Tweens& GetTweens();
    // Mouse and touches, fed by the backend like the keyboard.
    Pointer& GetPointer();
    TextInput& GetTextInput();
    // Lays out and draws the scene into the frame's draw list.
    RenderSystem& GetRenderSystem();
    // Turns pointer changes into pointer events on scene objects.
    EventSystem& GetEventSystem();
    // The fonts text labels draw with and their glyph cache.
    FontLibrary& GetFonts();

    // One frame: runs posted main-thread actions, advances the clocks by realDeltaSeconds
    // (scaled by the time scale for game time), completes pending scene loads, starts new
    // components, pointer events, Update, tweens, routine steps, LateUpdate, end-of-frame
    // routine steps, deferred destroys, then lays out and draws the frame's draw list. Nothing
    // while the game stands in the background (SetRunInBackground).
    void Step(double realDeltaSeconds);

    void RequestQuit();
    bool IsQuitRequested() const;
    // Asks the window's next drawn frame to be written as a PNG at the path; the frame loop
    // takes the request (one at a time, the latest wins). Headless, nothing takes it.
    void RequestScreenshot(std::string path) { _screenshotRequest = std::move(path); }
    std::string TakeScreenshotRequest() { return std::exchange(_screenshotRequest, {}); }

    void NotifyApplicationPause(bool paused);
    // The window gained or lost the window system's focus; components hear it.
    void NotifyApplicationFocus(bool focused);
    bool IsFocused() const { return _isFocused; }
    // Whether the game goes on while its window does not have the focus. Off (the start), a
    // frame without the focus does nothing: the clocks stand, nothing updates or moves, and
    // the last frame stays drawn until the focus comes back.
    void SetRunInBackground(bool on) { _isRunInBackground = on; }
    bool IsRunInBackground() const { return _isRunInBackground; }
    void NotifyApplicationQuit();
    // The system is short of memory (a phone's warning; SDL reports it where it has one).
    void NotifyLowMemory() { _lowMemory.Raise(); }
    Event<>& LowMemory() { return _lowMemory; }
    // Lets go of every loaded asset no object uses any more: whoever keeps such copies (the
    // window's renderer keeps the textures it drew) hears it and drops them.
    void ReleaseUnusedAssets() { _unusedAssetsReleased.Raise(); }
    Event<>& UnusedAssetsReleased() { return _unusedAssetsReleased; }

private:
    // Declaration order is teardown order in reverse: scenes go first, while the clocks, the
    // scheduler and the queue that their components' OnDestroy may touch still exist.
    std::unique_ptr<Time> _time;
    std::unique_ptr<Keyboard> _keyboard;
    std::unique_ptr<Screen> _screen;
    std::unique_ptr<MainThreadQueue> _mainThreadQueue;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<Tweens> _tweens;
    // Before the scenes, so that labels never outlive the fonts and glyphs they draw with.
    std::unique_ptr<FontLibrary> _fonts;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<Pointer> _pointer;
    std::unique_ptr<TextInput> _textInput;
    std::unique_ptr<RenderSystem> _renderSystem;
    std::unique_ptr<EventSystem> _eventSystem;
    bool _isQuitRequested = false;
    std::string _screenshotRequest;
    // Until the window system says otherwise, the window is in front.
    bool _isFocused = true;
    // An engine keeps running out of focus until its game says otherwise: the game applies the
    // player's setting at start, and tools and tests that draw side by side on one display,
    // where only one window can hold the focus, keep drawing.
    bool _isRunInBackground = true;
    Event<> _lowMemory;
    Event<> _unusedAssetsReleased;
};

} // namespace engine
