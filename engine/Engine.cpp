#include "engine/Engine.h"

#include "engine/Keyboard.h"
#include "engine/MainThreadQueue.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace engine
{

Engine::Engine()
    : _time(std::make_unique<Time>()), _keyboard(std::make_unique<Keyboard>()),
      _screen(std::make_unique<Screen>()), _mainThreadQueue(std::make_unique<MainThreadQueue>()),
      _routines(std::make_unique<RoutineScheduler>(*_time)),
      _scenes(std::make_unique<SceneManager>(*_time, *_routines))
{
}

Engine::~Engine()
{
    // Objects first: their OnDestroy hooks may still use the clocks, the queue or routines.
    _scenes.reset();
    _routines.reset();
}

SceneManager& Engine::Scenes()
{
    return *_scenes;
}
Time& Engine::GetTime()
{
    return *_time;
}
Keyboard& Engine::GetKeyboard()
{
    return *_keyboard;
}
Screen& Engine::GetScreen()
{
    return *_screen;
}
MainThreadQueue& Engine::GetMainThreadQueue()
{
    return *_mainThreadQueue;
}
RoutineScheduler& Engine::Routines()
{
    return *_routines;
}

void Engine::Step(double realDeltaSeconds)
{
    _mainThreadQueue->RunPending();
    _time->Advance(realDeltaSeconds);
    _scenes->CompletePendingOperations();
    _scenes->StartNewComponents();
    _scenes->UpdateComponents();
    _routines->StepFrame();
    _scenes->LateUpdateComponents();
    _routines->StepEndOfFrame();
    _scenes->DestroyPending();
}

void Engine::RequestQuit()
{
    _isQuitRequested = true;
}
bool Engine::IsQuitRequested() const
{
    return _isQuitRequested;
}

void Engine::NotifyApplicationPause(bool paused)
{
    _scenes->NotifyApplicationPause(paused);
}
void Engine::NotifyApplicationFocus(bool focused)
{
    _scenes->NotifyApplicationFocus(focused);
}
void Engine::NotifyApplicationQuit()
{
    _scenes->NotifyApplicationQuit();
}

} // namespace engine
