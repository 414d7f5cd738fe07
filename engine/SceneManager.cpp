#include "engine/SceneManager.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneObject.h"

#include <algorithm>
#include <stdexcept>

namespace engine
{
namespace
{

// The scene that exists before the game loads any; the first Single load replaces it.
constexpr int UNTITLED_BUILD_INDEX = -1;

} // namespace

Scene::Scene(Key, int buildIndex, std::string name)
    : _buildIndex(buildIndex), _name(std::move(name))
{
}

Scene::~Scene() = default;

SceneObject& Scene::Root(std::size_t index) const
{
    if (index >= _roots.size())
    {
        throw std::out_of_range("Scene '" + _name + "' has no root at index " +
                                std::to_string(index));
    }
    return *_roots[index];
}

std::vector<SceneObject*> Scene::RootObjects() const
{
    std::vector<SceneObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots)
    {
        roots.push_back(root.get());
    }
    return roots;
}

SceneOperation::SceneOperation() : _state(std::make_shared<State>()) {}

SceneManager::SceneManager(Time& time, RoutineScheduler& routines, Engine& engine)
    : _time(time), _routines(routines), _engine(engine),
      _survivors(std::make_unique<Scene>(Scene::Key{}, UNTITLED_BUILD_INDEX, "Survivors"))
{
    _scenes.push_back(std::make_unique<Scene>(Scene::Key{}, UNTITLED_BUILD_INDEX, "Untitled"));
    _active = _scenes.back().get();
}

SceneManager::~SceneManager()
{
    DestroyAll();
}

void SceneManager::RegisterScene(int buildIndex, std::string name, SceneBuilder builder)
{
    _registry[buildIndex] = Registration{std::move(name), std::move(builder)};
}

SceneOperation SceneManager::LoadScene(int buildIndex, LoadSceneMode mode)
{
    SceneOperation operation;
    if (_registry.find(buildIndex) == _registry.end())
    {
        Log::Error("Cannot load scene " + std::to_string(buildIndex) + ": no such build index");
        operation._state->isDone = true;
        return operation;
    }
    _pendingOperations.push_back({PendingOperation::Kind::Load, buildIndex, mode, operation});
    return operation;
}

SceneOperation SceneManager::UnloadScene(int buildIndex)
{
    SceneOperation operation;
    _pendingOperations.push_back(
        {PendingOperation::Kind::Unload, buildIndex, LoadSceneMode::Additive, operation});
    return operation;
}

Scene& SceneManager::GetSceneAt(std::size_t index) const
{
    if (index >= _scenes.size())
    {
        throw std::out_of_range("No loaded scene at index " + std::to_string(index));
    }
    return *_scenes[index];
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const
{
    for (const auto& scene : _scenes)
    {
        if (scene->BuildIndex() == buildIndex)
        {
            return scene.get();
        }
    }
    return nullptr;
}

bool SceneManager::SetActiveScene(Scene& scene)
{
    for (const auto& loaded : _scenes)
    {
        if (loaded.get() == &scene)
        {
            _active = &scene;
            return true;
        }
    }
    return false;
}

SceneObject& SceneManager::CreateObject(std::string name)
{
    Scene& scene = _building != nullptr ? *_building : *_active;
    scene._roots.push_back(
        std::make_unique<SceneObject>(SceneObject::Key{}, *this, scene, std::move(name)));
    return *scene._roots.back();
}

SceneObject& SceneManager::CreateObject(std::string name, SceneObject& parent)
{
    parent._children.push_back(
        std::make_unique<SceneObject>(SceneObject::Key{}, *this, *parent._scene, std::move(name)));
    SceneObject& created = *parent._children.back();
    created._parent = &parent;
    created._isActiveInHierarchy = parent._isActiveInHierarchy;
    // A child made under an object on its way out goes with it, without a lifecycle.
    created._isDestroying = parent._isDestroying;
    return created;
}

void SceneManager::KeepAcrossLoads(SceneObject& object)
{
    SceneObject& root = object.Root();
    if (root._scene == _survivors.get())
    {
        return;
    }
    auto& roots = root._scene->_roots;
    auto it = std::find_if(roots.begin(), roots.end(),
                           [&root](const auto& candidate) { return candidate.get() == &root; });
    _survivors->_roots.push_back(std::move(*it));
    roots.erase(it);
    root.SetSceneRecursive(*_survivors);
}

SceneObject* SceneManager::Find(std::string_view name) const
{
    // Depth first, children in order, skipping inactive branches.
    auto search = [name](const auto& self, SceneObject& object) -> SceneObject*
    {
        if (!object.IsActiveInHierarchy())
        {
            return nullptr;
        }
        if (object.Name() == name)
        {
            return &object;
        }
        for (SceneObject* child : object.Children())
        {
            if (SceneObject* found = self(self, *child))
            {
                return found;
            }
        }
        return nullptr;
    };
    auto searchScene = [&search](const Scene& scene) -> SceneObject*
    {
        for (const auto& root : scene._roots)
        {
            if (SceneObject* found = search(search, *root))
            {
                return found;
            }
        }
        return nullptr;
    };
    for (const auto& scene : _scenes)
    {
        if (SceneObject* found = searchScene(*scene))
        {
            return found;
        }
    }
    return searchScene(*_survivors);
}

void SceneManager::Destroy(SceneObject& object)
{
    if (object._isMarkedForDestroy || object._isDestroying)
    {
        return;
    }
    object._isMarkedForDestroy = true;
    _objectsToDestroy.emplace_back(object);
}

void SceneManager::Destroy(Component& component)
{
    if (component._isMarkedForDestroy || component._isDestroying)
    {
        return;
    }
    component._isMarkedForDestroy = true;
    _componentsToDestroy.emplace_back(component);
}

void SceneManager::DestroyImmediate(SceneObject& object)
{
    if (object._isDestroying)
    {
        return;
    }
    // Mark the whole subtree first, so hooks see it as going away and cannot bring it back.
    std::vector<Handle<SceneObject>> subtree;
    auto collect = [&subtree](const auto& self, SceneObject& node) -> void
    {
        node._isDestroying = true;
        subtree.emplace_back(node);
        for (const auto& child : node._children)
        {
            self(self, *child);
        }
    };
    collect(collect, object);

    // The subtree goes out of the hierarchy (OnDisable, routines stopped), then is destroyed.
    for (const auto& node : subtree)
    {
        for (const auto& alive : node ? node->ComponentHandles() : std::vector<Handle<Component>>{})
        {
            if (alive)
            {
                alive->_isDestroying = true;
                alive->Refresh();
            }
            if (alive)
            {
                alive->StopAllRoutines();
            }
        }
    }
    for (const auto& node : subtree)
    {
        for (const auto& alive : node ? node->ComponentHandles() : std::vector<Handle<Component>>{})
        {
            if (alive && alive->_isCreated)
            {
                SafeCall(*alive, "OnDestroy", [&alive] { alive->OnDestroy(); });
            }
        }
    }

    Handle<SceneObject> root(object);
    if (!root)
    {
        return;
    }
    auto& siblings = root->Siblings();
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&root](const auto& sibling) { return sibling.get() == root.Get(); });
    if (it == siblings.end())
    {
        return;
    }
    std::unique_ptr<SceneObject> owned = std::move(*it);
    siblings.erase(it);
    owned.reset();
}

void SceneManager::DestroyImmediate(Component& component)
{
    if (component._isDestroying)
    {
        return;
    }
    Handle<Component> alive(component);
    component._isDestroying = true;
    component.Refresh();
    if (alive)
    {
        alive->StopAllRoutines();
    }
    if (alive && alive->_isCreated)
    {
        SafeCall(*alive, "OnDestroy", [&alive] { alive->OnDestroy(); });
    }
    if (!alive)
    {
        return;
    }
    auto& components = alive->_object->_components;
    auto it = std::find_if(components.begin(), components.end(),
                           [&alive](const auto& owned) { return owned.get() == alive.Get(); });
    if (it == components.end())
    {
        return;
    }
    std::unique_ptr<Component> owned = std::move(*it);
    components.erase(it);
    owned.reset();
}

void SceneManager::CompletePendingOperations()
{
    if (_pendingOperations.empty())
    {
        return;
    }
    // Operations asked while these complete (by a builder or an OnDestroy) wait a frame.
    std::vector<PendingOperation> batch;
    batch.swap(_pendingOperations);
    for (const auto& pending : batch)
    {
        if (pending.kind == PendingOperation::Kind::Load)
        {
            CompleteLoad(pending);
        }
        else
        {
            CompleteUnload(pending);
        }
    }
}

void SceneManager::CompleteLoad(const PendingOperation& pending)
{
    const Registration& registration = _registry.at(pending.buildIndex);
    std::vector<std::unique_ptr<Scene>> replaced;
    if (pending.mode == LoadSceneMode::Single)
    {
        replaced.swap(_scenes);
    }
    _scenes.push_back(std::make_unique<Scene>(Scene::Key{}, pending.buildIndex, registration.name));
    Scene& scene = *_scenes.back();
    Handle<Scene> loaded(scene);
    if (pending.mode == LoadSceneMode::Single)
    {
        // The new scene is already active, so whatever the old scenes' OnDestroy hooks create
        // lands there rather than in a scene on its way out.
        _active = &scene;
        for (const auto& old : replaced)
        {
            DestroySceneContent(*old);
        }
        replaced.clear();
    }
    Scene* outerBuilding = _building;
    _building = &scene;
    try
    {
        if (registration.builder)
        {
            registration.builder(*this, scene);
        }
    }
    catch (const std::exception& error)
    {
        Log::Exception("Building scene '" + registration.name + "' failed: " + error.what());
    }
    _building = outerBuilding;
    pending.operation._state->scene = loaded;
    pending.operation._state->succeeded = true;
    pending.operation._state->isDone = true;
}

void SceneManager::CompleteUnload(const PendingOperation& pending)
{
    pending.operation._state->isDone = true;
    auto it = std::find_if(_scenes.begin(), _scenes.end(),
                           [&pending](const auto& scene)
                           { return scene->BuildIndex() == pending.buildIndex; });
    if (it == _scenes.end())
    {
        Log::Warning("Cannot unload scene " + std::to_string(pending.buildIndex) +
                     ": it is not loaded");
        return;
    }
    if (_scenes.size() == 1)
    {
        Log::Error("Cannot unload scene " + std::to_string(pending.buildIndex) +
                   ": it is the only loaded scene");
        return;
    }
    std::unique_ptr<Scene> scene = std::move(*it);
    _scenes.erase(it);
    if (_active == scene.get())
    {
        _active = _scenes.front().get();
    }
    DestroySceneContent(*scene);
    pending.operation._state->succeeded = true;
}

void SceneManager::DestroySceneContent(Scene& scene)
{
    while (!scene._roots.empty())
    {
        DestroyImmediate(*scene._roots.back());
    }
}

void SceneManager::DestroyAll()
{
    // OnDestroy hooks may create objects in a scene already emptied; go round until every
    // scene stays empty, so that no component outlives the registry it is listed in.
    for (bool isEmpty = false; !isEmpty;)
    {
        isEmpty = true;
        for (std::size_t i = 0; i < _scenes.size(); ++i)
        {
            isEmpty = isEmpty && _scenes[i]->_roots.empty();
            DestroySceneContent(*_scenes[i]);
        }
        isEmpty = isEmpty && _survivors->_roots.empty();
        DestroySceneContent(*_survivors);
    }
    _objectsToDestroy.clear();
    _componentsToDestroy.clear();
    _startQueue.clear();
}

void SceneManager::StartNewComponents()
{
    // Components added by an OnStart hook start in the same pass.
    while (!_startQueue.empty())
    {
        _startBatch.swap(_startQueue);
        for (const auto& queued : _startBatch)
        {
            Component* component = queued.Get();
            if (component == nullptr)
            {
                continue;
            }
            component->_isQueuedForStart = false;
            // One that is no longer enabled is queued again when it is next enabled.
            if (component->_isStarted || !component->_isEnableSignalled)
            {
                continue;
            }
            component->_isStarted = true;
            SafeCall(*component, "OnStart", [component] { component->OnStart(); });
        }
        _startBatch.clear();
    }
}

template <class Hook> void SceneManager::ForEachLiveComponent(Hook hook)
{
    ++_iterationDepth;
    // Components attached meanwhile are not visited: they have not started yet.
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Component* component = _components[i];
        if (component != nullptr && component->_isEnableSignalled)
        {
            hook(*component);
        }
    }
    --_iterationDepth;
}

void SceneManager::UpdateComponents()
{
    ForEachLiveComponent(
        [](Component& component)
        {
            if (component._isStarted)
            {
                SafeCall(component, "OnUpdate", [&component] { component.OnUpdate(); });
            }
        });
}

void SceneManager::LateUpdateComponents()
{
    ForEachLiveComponent(
        [](Component& component)
        {
            if (component._isStarted)
            {
                SafeCall(component, "OnLateUpdate", [&component] { component.OnLateUpdate(); });
            }
        });
}

void SceneManager::NotifyApplicationPause(bool paused)
{
    ForEachLiveComponent(
        [paused](Component& component)
        {
            SafeCall(component, "OnApplicationPause",
                     [&component, paused] { component.OnApplicationPause(paused); });
        });
}

void SceneManager::NotifyApplicationFocus(bool focused)
{
    ForEachLiveComponent(
        [focused](Component& component)
        {
            SafeCall(component, "OnApplicationFocus",
                     [&component, focused] { component.OnApplicationFocus(focused); });
        });
}

void SceneManager::NotifyApplicationQuit()
{
    ForEachLiveComponent(
        [](Component& component) {
            SafeCall(component, "OnApplicationQuit",
                     [&component] { component.OnApplicationQuit(); });
        });
}

void SceneManager::DestroyPending()
{
    // OnDestroy hooks may ask for more destruction; that happens in this pass too.
    while (!_objectsToDestroy.empty() || !_componentsToDestroy.empty())
    {
        std::vector<Handle<Component>> components;
        components.swap(_componentsToDestroy);
        for (const auto& component : components)
        {
            if (component)
            {
                DestroyImmediate(*component);
            }
        }
        std::vector<Handle<SceneObject>> objects;
        objects.swap(_objectsToDestroy);
        for (const auto& object : objects)
        {
            if (object)
            {
                DestroyImmediate(*object);
            }
        }
    }
    CompactRegistry();
}

void SceneManager::ReportHookFailure(Component& component, const char* hook, const char* what)
{
    const std::string owner =
        component._object != nullptr ? component._object->Name() : std::string("(detached)");
    Log::Exception(std::string(hook) + " of a component on '" + owner + "' failed: " + what);
}

void SceneManager::Register(Component& component)
{
    component._registryIndex = _components.size();
    _components.push_back(&component);
}

void SceneManager::Unregister(Component& component)
{
    if (component._registryIndex < _components.size() &&
        _components[component._registryIndex] == &component)
    {
        _components[component._registryIndex] = nullptr;
        ++_registryHoles;
        // Between frames nothing compacts; many objects made and destroyed there (a pool
        // filling up) must not leave the registry mostly holes.
        if (_iterationDepth == 0 && _registryHoles > 64 && _registryHoles * 2 > _components.size())
        {
            CompactRegistry();
        }
    }
}

void SceneManager::QueueStart(Component& component)
{
    if (!component._isQueuedForStart)
    {
        component._isQueuedForStart = true;
        _startQueue.emplace_back(component);
    }
}

void SceneManager::CompactRegistry()
{
    if (_registryHoles == 0 || _iterationDepth > 0)
    {
        return;
    }
    std::size_t kept = 0;
    for (Component* component : _components)
    {
        if (component != nullptr)
        {
            component->_registryIndex = kept;
            _components[kept++] = component;
        }
    }
    _components.resize(kept);
    _registryHoles = 0;
}

} // namespace engine
