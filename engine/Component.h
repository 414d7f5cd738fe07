#pragma once

#include "engine/Handle.h"
#include "engine/Routine.h"

#include <any>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{

class SceneManager;
class SceneObject;
class Time;
class Transform;
struct RoutineTask;

// A behaviour attached to a scene object, which owns it. Components are made with
// SceneObject::AddComponent and destroyed with the object or through the scene manager; other
// code keeps a Handle, never a raw pointer.
//
// The lifecycle, each hook called on the main thread:
// - OnCreate once, when the component is added to an object active in the hierarchy, or else
//   when the object first becomes active;
// - OnEnable each time it becomes enabled on an active object (right after OnCreate the first
//   time), OnDisable each time that ends;
// - OnStart once, at the start of the first frame in which it is enabled and active, before
//   its first OnUpdate; a component added during an update starts in the next frame;
// - OnUpdate and OnLateUpdate each frame while enabled and active, once started;
// - OnDestroy when it is destroyed, if OnCreate ran.
// The constructor runs before the component is attached, so code that needs the object belongs
// in OnCreate. An exception thrown by a hook is logged and the frame goes on.
class Component : public Tracked
{
public:
    Component() = default;
    virtual ~Component();

    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const;
    SceneManager& Scenes() const { return *_manager; }
    Time& GetTime() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;
    // Destroy was asked and the end of the frame has not come yet, or destruction is under way.
    bool IsBeingDestroyed() const { return _isMarkedForDestroy || _isDestroying; }

    // Runs the routine's first step at once and the rest frame by frame. The routine stops when
    // this component is destroyed or its object becomes inactive in the hierarchy (disabling
    // the component alone does not stop it).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Registers a handler that SceneObject::SendMessage reaches by name.
    void RegisterMessage(std::string name, std::function<void()> handler);
    void RegisterMessage(std::string name, std::function<void(const std::any&)> handler);

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class RoutineScheduler;

    // Brings the enabled/disabled callbacks in line with the current state; safe to call at
    // any time, since it only acts on a change.
    void Refresh();
    bool ShouldBeEnabled() const;
    // Attached to an object active in the hierarchy, and neither of them being destroyed now.
    bool CanHostRoutines() const;
    // Calls the handlers registered under this message name; other names are ignored.
    void ReceiveMessage(std::string_view name, const std::any& argument);

    SceneObject* _object = nullptr;
    SceneManager* _manager = nullptr;
    // The routines hosted here, linked through their records.
    RoutineTask* _firstRoutine = nullptr;
    std::vector<std::pair<std::string, std::function<void(const std::any&)>>> _messages;
    std::size_t _registryIndex = 0;
    bool _isEnabled = true;
    bool _isCreated = false;
    // OnEnable was called and OnDisable has not followed yet.
    bool _isEnableSignalled = false;
    bool _isStarted = false;
    bool _isQueuedForStart = false;
    bool _isMarkedForDestroy = false;
    bool _isDestroying = false;
};

} // namespace engine
