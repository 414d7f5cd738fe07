#pragma once

#include "engine/Handle.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class SceneObject;

// Instances of templates kept for reuse, listed per asset name in the order they were added.
// An instance is free when it still exists and its own active flag is off; there is no other
// in-use mark, so releasing one means deactivating it. Entries whose object was destroyed stay
// until a search meets one, which then drops every such entry of that name. The same object
// may stand in a list more than once.
class InstancePool
{
public:
    // The first free instance of the name, or none. The search walks a copy of the list, so
    // dropping destroyed entries while it runs does not disturb it.
    SceneObject* FindFree(std::string_view name);

    // Makes sure the name has a list, which may stay empty.
    void EnsureList(std::string_view name);
    void Add(std::string_view name, SceneObject& object);
    bool HasList(std::string_view name) const;
    bool Contains(std::string_view name, const SceneObject& object) const;
    // Entries of the name, destroyed ones included until a search drops them.
    std::size_t EntryCount(std::string_view name) const;
    std::size_t FreeCount(std::string_view name) const;

private:
    std::vector<Handle<SceneObject>>& ListOf(std::string_view name);

    std::map<std::string, std::vector<Handle<SceneObject>>, std::less<>> _lists;
};

} // namespace engine
