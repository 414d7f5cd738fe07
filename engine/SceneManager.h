#pragma once

#include "engine/Handle.h"
#include "engine/Routine.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Component;
class Engine;
class RoutineScheduler;
class SceneManager;
class SceneObject;
class Time;

enum class LoadSceneMode
{
    // Replaces every loaded scene; their objects are destroyed, the survivors are kept.
    Single,
    // Adds the scene beside the loaded ones; the active scene stays as it was.
    Additive,
};

// A loaded scene: a build index, a name and the root objects it owns. Scenes are made and
// unloaded by the scene manager; other code keeps a Handle<Scene>.
class Scene final : public Tracked
{
public:
    class Key
    {
        friend class SceneManager;
        Key() = default;
    };

    Scene(Key, int buildIndex, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int BuildIndex() const { return _buildIndex; }
    const std::string& Name() const { return _name; }
    std::size_t RootCount() const { return _roots.size(); }
    // Throws std::out_of_range for an index past the last root.
    SceneObject& Root(std::size_t index) const;
    std::vector<SceneObject*> RootObjects() const;

private:
    friend class SceneManager;
    friend class SceneObject;

    int _buildIndex;
    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

// The progress of a scene load or unload. It completes during a later frame; a routine can
// await it: co_await scenes.LoadScene(1, LoadSceneMode::Single);
class SceneOperation
{
public:
    SceneOperation();

    bool IsDone() const { return _state->isDone; }
    // False when the operation was refused (an unknown build index, the last loaded scene).
    bool Succeeded() const { return _state->succeeded; }
    // The scene that was loaded, while it stays loaded.
    Scene* LoadedScene() const { return _state->scene.Get(); }

    auto operator co_await() const
    {
        const auto isDone = [state = _state] { return state->isDone; };
        return WaitUntil(isDone);
    }

private:
    friend class SceneManager;

    struct State
    {
        bool isDone = false;
        bool succeeded = false;
        Handle<Scene> scene;
    };

    // Shared by the manager, which completes it, and every copy held by a caller.
    std::shared_ptr<State> _state;
};

// Owns the scenes and, through them, every scene object; runs the per-frame lifecycle of
// their components. Scenes are known by build index: the game registers a builder per index
// that creates the scene's content when it loads. Objects are created in the active scene
// unless a scene is being built; the survivor scene holds objects kept across loads.
class SceneManager
{
public:
    // Builds a scene's content; objects it creates go into the scene being loaded.
    using SceneBuilder = std::function<void(SceneManager&, Scene&)>;

    SceneManager(Time& time, RoutineScheduler& routines, Engine& engine);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);

    // Loads and unloads complete at the start of the next Step, in the order asked.
    SceneOperation LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads the first loaded scene with this build index; the last loaded scene cannot be
    // unloaded.
    SceneOperation UnloadScene(int buildIndex);

    // Loaded scenes, in load order; the survivor scene is not among them.
    std::size_t SceneCount() const { return _scenes.size(); }
    Scene& GetSceneAt(std::size_t index) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene& ActiveScene() const { return *_active; }
    // The survivor scene cannot be made active; returns whether the scene became active.
    bool SetActiveScene(Scene& scene);
    Scene& Survivors() const { return *_survivors; }

    // A new, active root object in the scene being built, else in the active scene.
    SceneObject& CreateObject(std::string name = "Object");
    // A new object as the last child of parent, in the parent's scene.
    SceneObject& CreateObject(std::string name, SceneObject& parent);
    // Moves the object's root, with everything under it, to the survivor scene.
    void KeepAcrossLoads(SceneObject& object);
    // The first active object with this name, searching every loaded scene and the survivors.
    SceneObject* Find(std::string_view name) const;

    // Destroy at the end of the current frame (or of the next one, between frames).
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Destroy now: OnDisable and OnDestroy run, routines stop and handles read as none before
    // the call returns.
    void DestroyImmediate(SceneObject& object);
    void DestroyImmediate(Component& component);

    Time& GetTime() const { return _time; }
    RoutineScheduler& Routines() const { return _routines; }
    // The engine that owns these scenes, for components that need its other services (the
    // screen, the renderer, text input).
    Engine& GetEngine() const { return _engine; }

    // The frame phases, in the order the engine runs them.
    void CompletePendingOperations();
    void StartNewComponents();
    void UpdateComponents();
    void LateUpdateComponents();
    void DestroyPending();

    void NotifyApplicationPause(bool paused);
    void NotifyApplicationFocus(bool focused);
    void NotifyApplicationQuit();

private:
    friend class Component;
    friend class SceneObject;

    struct Registration
    {
        std::string name;
        SceneBuilder builder;
    };
    struct PendingOperation
    {
        enum class Kind
        {
            Load,
            Unload,
        } kind;
        int buildIndex;
        LoadSceneMode mode;
        SceneOperation operation;
    };

    // Runs a lifecycle hook; an exception it throws is logged and goes no further, so one
    // faulty component cannot stop the frame.
    template <class Call> static void SafeCall(Component& component, const char* hook, Call&& call)
    {
        try
        {
            call();
        }
        catch (const std::exception& error)
        {
            ReportHookFailure(component, hook, error.what());
        }
        catch (...)
        {
            ReportHookFailure(component, hook, "an unknown exception");
        }
    }
    static void ReportHookFailure(Component& component, const char* hook, const char* what);

    void Register(Component& component);
    void Unregister(Component& component);
    void QueueStart(Component& component);
    void CompleteLoad(const PendingOperation& pending);
    void CompleteUnload(const PendingOperation& pending);
    void DestroySceneContent(Scene& scene);
    void DestroyAll();
    template <class Hook> void ForEachLiveComponent(Hook hook);
    void CompactRegistry();

    Time& _time;
    RoutineScheduler& _routines;
    Engine& _engine;
    std::map<int, Registration> _registry;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _survivors;
    Scene* _active = nullptr;
    Scene* _building = nullptr;
    std::vector<PendingOperation> _pendingOperations;

    // Every attached component in attach order, which is the update order. Destroyed ones
    // leave a null until the registry is compacted at the end of the frame.
    std::vector<Component*> _components;
    std::size_t _registryHoles = 0;
    int _iterationDepth = 0;
    std::vector<Handle<Component>> _startQueue;
    std::vector<Handle<Component>> _startBatch;
    std::vector<Handle<SceneObject>> _objectsToDestroy;
    std::vector<Handle<Component>> _componentsToDestroy;
};

} // namespace engine
