#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game
{

class Buff;

// A unit's buffs by id, at most one per id, enumerated in the order the ids were first stored.
// The order is visible to the player (the buff icon row) and decides which buff is asked first,
// so it must not depend on hashing.
class BuffMap
{
public:
    std::shared_ptr<Buff> Find(std::string_view id) const
    {
        const auto it = Locate(id);
        return it == _entries.end() ? nullptr : it->second;
    }

    bool Contains(std::string_view id) const { return Locate(id) != _entries.end(); }

    // Stores buff under id, replacing whatever was held under it.
    void Set(const std::string& id, std::shared_ptr<Buff> buff)
    {
        const auto it = Locate(id);
        if (it != _entries.end())
        {
            _entries[static_cast<std::size_t>(it - _entries.begin())].second = std::move(buff);
            return;
        }
        _entries.emplace_back(id, std::move(buff));
    }

    // Takes the buff held under id out of the map; null when there was none.
    std::shared_ptr<Buff> Erase(std::string_view id)
    {
        const auto it = Locate(id);
        if (it == _entries.end())
        {
            return nullptr;
        }
        std::shared_ptr<Buff> held = it->second;
        _entries.erase(it);
        return held;
    }

    // New lists, in map order.
    std::vector<std::shared_ptr<Buff>> Values() const
    {
        std::vector<std::shared_ptr<Buff>> values;
        values.reserve(_entries.size());
        for (const auto& entry : _entries)
        {
            values.push_back(entry.second);
        }
        return values;
    }

    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        keys.reserve(_entries.size());
        for (const auto& entry : _entries)
        {
            keys.push_back(entry.first);
        }
        return keys;
    }

    // Calls fn with the buff held under each id that was held when the walk began, skipping ids
    // that a hook removed meanwhile. Buffs may apply and remove buffs of the same unit from fn.
    template <class Fn> void ForEachHeld(Fn&& fn) const
    {
        for (const std::string& id : Keys())
        {
            std::shared_ptr<Buff> held = Find(id);
            if (held != nullptr)
            {
                fn(held);
            }
        }
    }

    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    void Clear() { _entries.clear(); }

private:
    using Entries = std::vector<std::pair<std::string, std::shared_ptr<Buff>>>;

    Entries::const_iterator Locate(std::string_view id) const
    {
        return std::find_if(_entries.begin(), _entries.end(),
                            [id](const auto& entry) { return entry.first == id; });
    }

    Entries _entries;
};

} // namespace game
