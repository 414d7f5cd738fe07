#include "engine/SceneObject.h"

#include "engine/Log.h"
#include "engine/SceneManager.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace engine
{

SceneObject::SceneObject(Key, SceneManager& manager, Scene& scene, std::string name)
    : _manager(manager), _scene(&scene), _name(std::move(name)), _transform(*this)
{
}

SceneObject::~SceneObject()
{
    // Components go first and one by one, while the object and its children still exist, so
    // a component's destructor can still reach them.
    while (!_components.empty())
    {
        auto last = std::move(_components.back());
        _components.pop_back();
        last.reset();
    }
    while (!_children.empty())
    {
        auto last = std::move(_children.back());
        _children.pop_back();
        last.reset();
    }
}

void SceneObject::SetActive(bool active)
{
    if (_isActiveSelf == active)
    {
        return;
    }
    _isActiveSelf = active;
    UpdateActiveInHierarchy();
}

void SceneObject::UpdateActiveInHierarchy()
{
    // One list of changed objects and one of their components serve every change, the nested
    // ones a component's hook makes included: each call works on its own stretch at the end and
    // trims it when done, so that switching an object costs no allocation once the lists have
    // grown. Entries are read by index and copied, since a nested call may move the storage.
    static std::vector<Handle<SceneObject>> changed;
    static std::vector<Handle<Component>> components;
    const std::size_t firstChanged = changed.size();
    CollectChanged(changed);
    const std::size_t lastChanged = changed.size();
    // Every flag is settled before any component hears about it, so a hook that looks at
    // another object of the subtree sees its final state.
    for (std::size_t i = firstChanged; i < lastChanged; ++i)
    {
        SceneObject* object = changed[i].Get();
        if (object == nullptr)
        {
            continue;
        }
        const std::size_t firstComponent = components.size();
        for (const auto& component : object->_components)
        {
            components.emplace_back(component.get());
        }
        const std::size_t lastComponent = components.size();
        for (std::size_t k = firstComponent; k < lastComponent; ++k)
        {
            const Handle<Component> component = components[k];
            if (component)
            {
                component->Refresh();
            }
        }
        components.erase(components.begin() + static_cast<std::ptrdiff_t>(firstComponent),
                         components.end());
    }
    changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(firstChanged), changed.end());
}

void SceneObject::CollectChanged(std::vector<Handle<SceneObject>>& changed)
{
    const bool isActive = _isActiveSelf && (_parent == nullptr || _parent->_isActiveInHierarchy);
    if (isActive == _isActiveInHierarchy)
    {
        return;
    }
    _isActiveInHierarchy = isActive;
    changed.emplace_back(this);
    for (const auto& child : _children)
    {
        child->CollectChanged(changed);
    }
}

SceneObject& SceneObject::Root()
{
    SceneObject* object = this;
    while (object->_parent != nullptr)
    {
        object = object->_parent;
    }
    return *object;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const
{
    for (const SceneObject* object = _parent; object != nullptr; object = object->_parent)
    {
        if (object == &ancestor)
        {
            return true;
        }
    }
    return false;
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings()
{
    return _parent != nullptr ? _parent->_children : _scene->_roots;
}

void SceneObject::SetSceneRecursive(Scene& scene)
{
    _scene = &scene;
    for (const auto& child : _children)
    {
        child->SetSceneRecursive(scene);
    }
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition)
{
    if (_isDestroying)
    {
        // Moving it out of the subtree being destroyed would leave it half torn down.
        Log::Error("Cannot move '" + _name + "': it is being destroyed");
        return;
    }
    if (parent == this || (parent != nullptr && parent->IsChildOf(*this)))
    {
        Log::Error("Cannot move '" + _name + "' under itself or one of its descendants");
        return;
    }
    const Vec3 worldPosition = _transform.Position();
    const Quaternion worldRotation = _transform.Rotation();
    const Vec3 worldScale = _transform.LossyScale();

    auto& oldSiblings = Siblings();
    auto it = std::find_if(oldSiblings.begin(), oldSiblings.end(),
                           [this](const auto& sibling) { return sibling.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    oldSiblings.erase(it);

    _parent = parent;
    if (parent != nullptr)
    {
        parent->_children.push_back(std::move(self));
        if (parent->_scene != _scene)
        {
            SetSceneRecursive(*parent->_scene);
        }
    }
    else
    {
        _scene->_roots.push_back(std::move(self));
    }

    if (keepWorldPosition)
    {
        _transform.SetPosition(worldPosition);
        _transform.SetRotation(worldRotation);
        const Vec3 parentScale =
            parent != nullptr ? parent->GetTransform().LossyScale() : Vec3::One();
        auto divide = [](float value, float by) { return by != 0.0f ? value / by : value; };
        _transform.SetLocalScale({divide(worldScale.x, parentScale.x),
                                  divide(worldScale.y, parentScale.y),
                                  divide(worldScale.z, parentScale.z)});
    }
    UpdateActiveInHierarchy();
}

SceneObject& SceneObject::Child(std::size_t index) const
{
    if (index >= _children.size())
    {
        throw std::out_of_range("'" + _name + "' has no child at index " + std::to_string(index));
    }
    return *_children[index];
}

std::vector<SceneObject*> SceneObject::Children() const
{
    std::vector<SceneObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
    {
        children.push_back(child.get());
    }
    return children;
}

SceneObject* SceneObject::FindChild(std::string_view name) const
{
    for (const auto& child : _children)
    {
        if (child->_name == name)
        {
            return child.get();
        }
    }
    return nullptr;
}

std::size_t SceneObject::SiblingIndex() const
{
    const auto& siblings = const_cast<SceneObject*>(this)->Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i)
    {
        if (siblings[i].get() == this)
        {
            return i;
        }
    }
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index)
{
    auto& siblings = Siblings();
    const std::size_t from = SiblingIndex();
    const std::size_t to = std::min(index, siblings.size() - 1);
    if (from < to)
    {
        std::rotate(siblings.begin() + from, siblings.begin() + from + 1,
                    siblings.begin() + to + 1);
    }
    else if (to < from)
    {
        std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
    }
}

void SceneObject::SetAsLastSibling()
{
    SetSiblingIndex(Siblings().size() - 1);
}

Component& SceneObject::ComponentAt(std::size_t index) const
{
    if (index >= _components.size())
    {
        throw std::out_of_range("'" + _name + "' has no component at index " +
                                std::to_string(index));
    }
    return *_components[index];
}

std::vector<Component*> SceneObject::Components() const
{
    std::vector<Component*> components;
    components.reserve(_components.size());
    for (const auto& component : _components)
    {
        components.push_back(component.get());
    }
    return components;
}

std::vector<Handle<Component>> SceneObject::ComponentHandles() const
{
    std::vector<Handle<Component>> components;
    components.reserve(_components.size());
    for (const auto& component : _components)
    {
        components.emplace_back(component.get());
    }
    return components;
}

void SceneObject::SendMessage(std::string_view name, const std::any& argument)
{
    for (const auto& component : ComponentHandles())
    {
        if (component)
        {
            component->ReceiveMessage(name, argument);
        }
    }
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    Component& attached = *component;
    attached._object = this;
    attached._manager = &_manager;
    _components.push_back(std::move(component));
    _manager.Register(attached);
    attached.Refresh();
}

} // namespace engine
