/*
 * Keeps a component's hooks, routines and messages in step with the state of its object.
 * SetEnabled goes through Refresh, which compares the current flags with what has already been
 * signalled and calls the hooks that are due. Hooks and message handlers may destroy the
 * component, so Refresh and ReceiveMessage hold a Handle to it and test that before touching
 * members again.
 */
#include "engine/Component.h"

#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

namespace engine
{

Component::~Component()
{
    if (_manager != nullptr)
    {
        // Teardown paths that skip the destroy callbacks (a whole engine going away) still must
        // not leave routines running on a freed host.
        if (_firstRoutine != nullptr)
        {
            _manager->Routines().StopAll(*this);
        }
        _manager->Unregister(*this);
    }
}

Transform& Component::GetTransform() const
{
    return _object->GetTransform();
}

Time& Component::GetTime() const
{
    return _manager->GetTime();
}

// The hooks run inside this call and may destroy the component, so nothing follows Refresh.
void Component::SetEnabled(bool enabled)
{
    if (_isEnabled == enabled)
    {
        return;
    }
    _isEnabled = enabled;
    Refresh();
}

bool Component::IsActiveAndEnabled() const
{
    return _object != nullptr && _isEnabled && !_isDestroying && _object->IsActiveInHierarchy();
}

bool Component::ShouldBeEnabled() const
{
    return IsActiveAndEnabled() && !_object->_isDestroying;
}

// Leaves out _isEnabled, so a disabled component can still host routines.
bool Component::CanHostRoutines() const
{
    return _object != nullptr && !_isDestroying && !_object->_isDestroying &&
           _object->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return _manager->Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine)
{
    RoutineTask* task = routine.Task();
    // A handle to another component's routine is ignored, as is one with no task.
    if (task != nullptr && task->host == this)
    {
        _manager->Routines().Stop(*task);
    }
}

void Component::StopAllRoutines()
{
    if (_firstRoutine != nullptr)
    {
        _manager->Routines().StopAll(*this);
    }
}

void Component::RegisterMessage(std::string name, std::function<void()> handler)
{
    if (!handler)
    {
        return;
    }
    // The wrapper drops the argument, so both overloads share one list and one call path.
    _messages.emplace_back(std::move(name),
                           [handler = std::move(handler)](const std::any&) { handler(); });
}

void Component::RegisterMessage(std::string name, std::function<void(const std::any&)> handler)
{
    if (!handler)
    {
        return;
    }
    _messages.emplace_back(std::move(name), std::move(handler));
}

void Component::ReceiveMessage(std::string_view name, const std::any& argument)
{
    // A handler may register more handlers or destroy this component; index and re-check.
    Handle<Component> self(this);
    for (std::size_t i = 0; i < _messages.size(); ++i)
    {
        if (_messages[i].first != name)
        {
            continue;
        }
        // Copied because the handler may grow _messages, which would move or free the function
        // while it runs.
        auto handler = _messages[i].second;
        handler(argument);
        if (!self)
        {
            return;
        }
    }
}

void Component::Refresh()
{
    if (_object == nullptr)
    {
        return;
    }
    Handle<Component> self(this);
    const bool isObjectActive = _object->IsActiveInHierarchy() && !_object->_isDestroying;
    if (isObjectActive && !_isCreated && !_isDestroying)
    {
        // Set before the hook, so a Refresh made from inside OnCreate cannot call it again.
        _isCreated = true;
        SceneManager::SafeCall(*this, "OnCreate", [this] { OnCreate(); });
        if (!self)
        {
            return;
        }
    }
    // The state is read afresh because OnCreate may have disabled the component or its object.
    if (ShouldBeEnabled() && _isCreated && !_isEnableSignalled)
    {
        _isEnableSignalled = true;
        if (!_isStarted)
        {
            _manager->QueueStart(*this);
        }
        SceneManager::SafeCall(*this, "OnEnable", [this] { OnEnable(); });
        if (!self)
        {
            return;
        }
    }
    else if (!ShouldBeEnabled() && _isEnableSignalled)
    {
        _isEnableSignalled = false;
        SceneManager::SafeCall(*this, "OnDisable", [this] { OnDisable(); });
        if (!self)
        {
            return;
        }
    }
    // Tests the object alone, so disabling only the component leaves its routines running.
    if (!_object->IsActiveInHierarchy())
    {
        StopAllRoutines();
    }
}

} // namespace engine
