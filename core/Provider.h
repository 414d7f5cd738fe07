#pragma once

#include <functional>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace game
{

// The service locator: a map from a type to a factory that is asked anew on every request, so
// that a holder always reaches the current board, battle or run rather than one it kept from
// an earlier dungeon. The map is filled once, at creation, and read on the main thread.
class Provider
{
public:
    // Only the first registration for a type counts; later ones are ignored. An empty
    // factory registers the type as always answering null.
    template <class T> void RegisterType(std::function<T*()> factory)
    {
        Factory erased;
        if (factory)
        {
            erased = [typed = std::move(factory)]() -> void* { return typed(); };
        }
        _types.try_emplace(std::type_index(typeid(T)), std::move(erased));
    }

    // What T's factory returns now, or null for a type that was never registered.
    template <class T> T* Get() const
    {
        const auto it = _types.find(std::type_index(typeid(T)));
        if (it == _types.end() || !it->second)
        {
            return nullptr;
        }
        // Registration stored a factory that yields a T*, so the cast restores its type.
        return static_cast<T*>(it->second());
    }

private:
    using Factory = std::function<void*()>;

    std::unordered_map<std::type_index, Factory> _types;
};

} // namespace game
