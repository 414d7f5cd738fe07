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
class BattleState;
class Belt;
class Board;
class DungeonState;
class GameState;
class Hero;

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

    // What the code of the run reaches most, asked anew on every read: each is null when there
    // is no run, no dungeon or no battle.
    DungeonState* Dungeon() const;
    GameState* Meta() const;
    Board* GetBoard() const;
    Hero* GetHero() const;
    Belt* GetBelt() const;
    BattleState* Battle() const;

private:
    using Factory = std::function<void*()>;

    std::unordered_map<std::type_index, Factory> _types;
};

} // namespace game
