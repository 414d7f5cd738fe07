#pragma once

#include <memory>

namespace engine
{

class Keyboard;
class MainThreadQueue;
class RoutineScheduler;
class SceneManager;
class Screen;
class Time;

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

    // One frame: runs posted main-thread actions, advances the clocks by realDeltaSeconds
    // (scaled by the time scale for game time), completes pending scene loads, starts new
    // components, Update, routine steps, LateUpdate, end-of-frame routine steps, deferred
    // destroys.
    void Step(double realDeltaSeconds);

    void RequestQuit();
    bool IsQuitRequested() const;

    void NotifyApplicationPause(bool paused);
    void NotifyApplicationFocus(bool focused);
    void NotifyApplicationQuit();

private:
    // Declaration order is teardown order in reverse: scenes go first, while the clocks, the
    // scheduler and the queue that their components' OnDestroy may touch still exist.
    std::unique_ptr<Time> _time;
    std::unique_ptr<Keyboard> _keyboard;
    std::unique_ptr<Screen> _screen;
    std::unique_ptr<MainThreadQueue> _mainThreadQueue;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<SceneManager> _scenes;
    bool _isQuitRequested = false;
};

} // namespace engine
