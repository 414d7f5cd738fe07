#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

#include <any>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{

class Scene;
class SceneManager;

// A node of the scene tree: a name, an active flag, a transform, ordered children and
// components. A parent owns its children and a scene owns its root objects; sibling order is
// draw order (later siblings draw on top). Objects are made by SceneManager::CreateObject and
// destroyed through the scene manager; other code keeps a Handle<SceneObject>.
class SceneObject final : public Tracked
{
public:
    // Only the scene manager can make the key, so objects are always created through it.
    class Key
    {
        friend class SceneManager;
        Key() = default;
    };

    SceneObject(Key, SceneManager& manager, Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // The object's own flag; it is active in the hierarchy when it and all its ancestors are.
    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    // Turning an object off calls OnDisable on the components below it and stops the routines
    // they host; turning it on again calls OnEnable.
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    SceneManager& Manager() const { return _manager; }
    Scene& GetScene() const { return *_scene; }

    SceneObject* Parent() const { return _parent; }
    SceneObject& Root();
    // Moves the object under a new parent (nullptr: to the root of its scene) as the last
    // sibling. Keeping the world position also keeps the world rotation and, as far as the
    // parent's scale allows, the world scale. Making an object its own descendant, or moving
    // one that is being destroyed, is refused and logged.
    void SetParent(SceneObject* parent, bool keepWorldPosition = true);
    bool IsChildOf(const SceneObject& ancestor) const;

    std::size_t ChildCount() const { return _children.size(); }
    // Throws std::out_of_range for an index past the last child.
    SceneObject& Child(std::size_t index) const;
    std::vector<SceneObject*> Children() const;
    // The first direct child with exactly this name.
    SceneObject* FindChild(std::string_view name) const;

    std::size_t SiblingIndex() const;
    // Indices past the end move the object to the end.
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Destroy was asked and the end of the frame has not come yet, or destruction is under way.
    bool IsBeingDestroyed() const { return _isMarkedForDestroy || _isDestroying; }

    template <class T, class... Args> T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    // The first component that is a T (or derives from it), in the order they were added.
    template <class T> T* GetComponent() const
    {
        for (const auto& component : _components)
        {
            if (auto* found = dynamic_cast<T*>(component.get()))
            {
                return found;
            }
        }
        return nullptr;
    }

    template <class T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (const auto& component : _components)
        {
            if (auto* match = dynamic_cast<T*>(component.get()))
            {
                found.push_back(match);
            }
        }
        return found;
    }

    // Searches this object and then its descendants depth first, children in order; inactive
    // objects are skipped unless asked for.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !_isActiveInHierarchy)
        {
            return nullptr;
        }
        if (T* own = GetComponent<T>())
        {
            return own;
        }
        for (const auto& child : _children)
        {
            if (T* found = child->GetComponentInChildren<T>(includeInactive))
            {
                return found;
            }
        }
        return nullptr;
    }

    // Searches this object and then its ancestors.
    template <class T> T* GetComponentInParent() const
    {
        for (const SceneObject* object = this; object != nullptr; object = object->_parent)
        {
            if (T* found = object->GetComponent<T>())
            {
                return found;
            }
        }
        return nullptr;
    }

    std::size_t ComponentCount() const { return _components.size(); }
    // In the order they were added; throws std::out_of_range past the last. Walks that run
    // every frame use this rather than Components(), which copies.
    Component& ComponentAt(std::size_t index) const;
    std::vector<Component*> Components() const;

    // Calls every handler registered under this name by the object's components, in component
    // order; components without one are skipped.
    void SendMessage(std::string_view name, const std::any& argument = {});

private:
    friend class SceneManager;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    // A snapshot that stays safe while hooks add or destroy components.
    std::vector<Handle<Component>> ComponentHandles() const;
    // Brings the cached active-in-hierarchy flags of this subtree in line with the flags up
    // the chain, then lets the components hear about it.
    void UpdateActiveInHierarchy();
    void CollectChanged(std::vector<Handle<SceneObject>>& changed);
    std::vector<std::unique_ptr<SceneObject>>& Siblings();
    void SetSceneRecursive(Scene& scene);

    SceneManager& _manager;
    Scene* _scene;
    SceneObject* _parent = nullptr;
    std::string _name;
    Transform _transform;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = true;
    bool _isMarkedForDestroy = false;
    bool _isDestroying = false;
};

} // namespace engine
