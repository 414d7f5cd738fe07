#include "engine/Engine.h"

#include "engine/Keyboard.h"
#include "engine/MainThreadQueue.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/FontLibrary.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/TextInput.h"

namespace engine
{

Engine::Engine()
    : _time(std::make_unique<Time>()), _keyboard(std::make_unique<Keyboard>()),
      _screen(std::make_unique<Screen>()), _mainThreadQueue(std::make_unique<MainThreadQueue>()),
      _routines(std::make_unique<RoutineScheduler>(*_time)),
      _tweens(std::make_unique<Tweens>(*_time)), _fonts(std::make_unique<FontLibrary>()),
      _scenes(std::make_unique<SceneManager>(*_time, *_routines, *this)),
      _pointer(std::make_unique<Pointer>()), _textInput(std::make_unique<TextInput>()),
      _renderSystem(std::make_unique<RenderSystem>(*_scenes, *_screen)),
      _eventSystem(std::make_unique<EventSystem>(*_renderSystem, *_pointer))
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
Tweens& Engine::GetTweens()
{
    return *_tweens;
}
Pointer& Engine::GetPointer()
{
    return *_pointer;
}
TextInput& Engine::GetTextInput()
{
    return *_textInput;
}
RenderSystem& Engine::GetRenderSystem()
{
    return *_renderSystem;
}
EventSystem& Engine::GetEventSystem()
{
    return *_eventSystem;
}
FontLibrary& Engine::GetFonts()
{
    return *_fonts;
}

void Engine::Step(double realDeltaSeconds)
{
    if (!_isFocused && !_isRunInBackground)
    {
        return;
    }
    _mainThreadQueue->RunPending();
    _time->Advance(realDeltaSeconds);
    _scenes->CompletePendingOperations();
    _scenes->StartNewComponents();
    _eventSystem->Process();
    _scenes->UpdateComponents();
    _tweens->Step();
    _routines->StepFrame();
    _scenes->LateUpdateComponents();
    _routines->StepEndOfFrame();
    _scenes->DestroyPending();
    _renderSystem->BuildFrame();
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
    _isFocused = focused;
    _scenes->NotifyApplicationFocus(focused);
}
void Engine::NotifyApplicationQuit()
{
    _scenes->NotifyApplicationQuit();
}

} // namespace engine
