/*
 * Keeps lists of weak handles to scene objects by name and finds inactive ones to hand out again.
 * Add appends to a list, and FindFree returns the first usable object without marking it, so the
 * caller has to activate it before searching again or it will get the same one.
 */
#include "engine/assets/InstancePool.h"

#include "engine/SceneObject.h"

#include <algorithm>

namespace engine
{

SceneObject* InstancePool::FindFree(std::string_view name)
{
    const auto found = _lists.find(name);
    if (found == _lists.end())
    {
        return nullptr;
    }
    const std::vector<Handle<SceneObject>> snapshot = found->second;
    for (const Handle<SceneObject>& entry : snapshot)
    {
        SceneObject* object = entry.Get();
        if (object == nullptr || object->IsBeingDestroyed())
        {
            // One pass removes all the dead entries of this name from the live list, so later dead
            // entries in the snapshot find nothing more to erase.
            std::erase_if(found->second, [](const Handle<SceneObject>& handle)
                          { return !handle || handle->IsBeingDestroyed(); });
            continue;
        }
        if (!object->IsActiveSelf())
        {
            return object;
        }
    }
    return nullptr;
}

// Looks up by view and builds a string key only when a new list has to be inserted.
std::vector<Handle<SceneObject>>& InstancePool::ListOf(std::string_view name)
{
    auto found = _lists.find(name);
    if (found == _lists.end())
    {
        found = _lists.emplace(std::string(name), std::vector<Handle<SceneObject>>{}).first;
    }
    return found->second;
}

void InstancePool::EnsureList(std::string_view name)
{
    ListOf(name);
}

void InstancePool::Add(std::string_view name, SceneObject& object)
{
    ListOf(name).emplace_back(object);
}

bool InstancePool::HasList(std::string_view name) const
{
    return _lists.contains(name);
}

bool InstancePool::Contains(std::string_view name, const SceneObject& object) const
{
    const auto found = _lists.find(name);
    if (found == _lists.end())
    {
        return false;
    }
    return std::any_of(found->second.begin(), found->second.end(),
                       [&](const Handle<SceneObject>& entry) { return entry.Get() == &object; });
}

std::size_t InstancePool::EntryCount(std::string_view name) const
{
    const auto found = _lists.find(name);
    return found == _lists.end() ? 0 : found->second.size();
}

// Counts distinct objects, not entries: a list holding one free object twice and one active object
// gives 1 here, while EntryCount gives 3. Destroyed entries are skipped but not removed.
std::size_t InstancePool::FreeCount(std::string_view name) const
{
    const auto found = _lists.find(name);
    if (found == _lists.end())
    {
        return 0;
    }
    std::size_t count = 0;
    std::vector<const SceneObject*> seen;
    for (const Handle<SceneObject>& entry : found->second)
    {
        const SceneObject* object = entry.Get();
        if (object != nullptr && !object->IsBeingDestroyed() && !object->IsActiveSelf() &&
            std::find(seen.begin(), seen.end(), object) == seen.end())
        {
            seen.push_back(object);
            ++count;
        }
    }
    return count;
}

} // namespace engine
