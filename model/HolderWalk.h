#pragma once

#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "model/Trait.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game
{

class DungeonState;
class GameState;
class Provider;

// The walking machinery of the broadcasters: copies of holder lists taken when a step starts,
// live walks, and collections without repeats. Copies go into lists kept per thread and reused
// from one broadcast to the next (one per nesting level, since a hook may raise another
// broadcast), so that once those lists have grown a broadcast allocates nothing. A copy holds
// shared ownership: an effect or tile removed by an earlier listener still hears the event, and
// one added meanwhile waits for the next broadcast.
namespace walk
{

using EffectPtr = std::shared_ptr<Effect>;
using TilePtr = std::shared_ptr<Tile>;
using EffectList = std::vector<EffectPtr>;
using TileList = std::vector<TilePtr>;

namespace detail
{

// A stack of lists handed out and given back in last-in, first-out order.
template <class T> class ListPool
{
public:
    static std::vector<T>& Acquire()
    {
        Pool& pool = ThisThread();
        if (pool.used == pool.lists.size())
        {
            pool.lists.push_back(std::make_unique<std::vector<T>>());
        }
        return *pool.lists[pool.used++];
    }
    static void Release(std::vector<T>& list)
    {
        list.clear();
        --ThisThread().used;
    }

private:
    struct Pool
    {
        std::vector<std::unique_ptr<std::vector<T>>> lists;
        std::size_t used = 0;
    };
    static Pool& ThisThread()
    {
        thread_local Pool pool;
        return pool;
    }
};

} // namespace detail

// One pooled list for the span of a walk step.
template <class T> class Scratch
{
public:
    Scratch() : _list(detail::ListPool<T>::Acquire()) {}
    ~Scratch() { detail::ListPool<T>::Release(_list); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::vector<T>& List() { return _list; }
    typename std::vector<T>::iterator begin() { return _list.begin(); }
    typename std::vector<T>::iterator end() { return _list.end(); }

private:
    std::vector<T>& _list;
};

// The effects of a list as they are now.
class EffectSnapshot : public Scratch<EffectPtr>
{
public:
    explicit EffectSnapshot(const EffectList& live);
};

// The present tiles of lists and arrays of slots or cells, as they are now, in the order they
// are appended; empty entries are left out.
class TileSnapshot : public Scratch<TilePtr>
{
public:
    TileSnapshot() = default;
    template <class Tiles> explicit TileSnapshot(const Tiles& live) { Append(live); }

    template <class Tiles> TileSnapshot& Append(const Tiles& live)
    {
        for (const TilePtr& tile : live)
        {
            if (tile != nullptr)
            {
                List().push_back(tile);
            }
        }
        return *this;
    }
};

// Calls a callback field when it is set.
template <class Signature, class... Args>
void IfSet(const std::function<Signature>& callback, Args&&... args)
{
    if (callback)
    {
        callback(std::forward<Args>(args)...);
    }
}

// Every effect of the list, over a copy taken now.
template <class Fn> void Copied(const EffectList& live, Fn&& fn)
{
    EffectSnapshot snapshot(live);
    for (const EffectPtr& effect : snapshot)
    {
        fn(*effect);
    }
}

// Every effect of the list itself, by index. The effects reached must not add to the list or
// remove from it; walking by index keeps a change that happens anyway from reading freed
// memory.
template <class Fn> void Live(const EffectList& live, Fn&& fn)
{
    for (std::size_t i = 0; i < live.size(); ++i)
    {
        const EffectPtr keepAlive = live[i];
        fn(*keepAlive);
    }
}

// For each tile of an already copied tile list, its own effects over a copy taken when that
// tile's turn comes.
template <class Fn> void EffectsOfTiles(const std::vector<TilePtr>& tiles, Fn&& fn)
{
    for (const TilePtr& tile : tiles)
    {
        Copied(tile->EffectsReadOnly(), fn);
    }
}

// The present tiles of a list or array (copied now), each tile's own effects copied in turn.
template <class Tiles, class Fn> void TileEffects(const Tiles& live, Fn&& fn)
{
    TileSnapshot tiles(live);
    EffectsOfTiles(tiles.List(), fn);
}

// The effect of each perk of the hero that has one, in perk order: over a copy taken now, or
// over the perk list itself. Nothing without a hero.
template <class Fn> void PerkEffects(const Hero* hero, bool live, Fn&& fn)
{
    if (hero == nullptr)
    {
        return;
    }
    if (live)
    {
        for (std::size_t i = 0; i < hero->Perks.size(); ++i)
        {
            const std::shared_ptr<Trait> perk = hero->Perks[i];
            if (perk != nullptr && perk->Effect != nullptr)
            {
                const EffectPtr effect = perk->Effect;
                fn(*effect);
            }
        }
        return;
    }
    Scratch<EffectPtr> effects;
    for (const auto& perk : hero->Perks)
    {
        if (perk != nullptr && perk->Effect != nullptr)
        {
            effects.List().push_back(perk->Effect);
        }
    }
    for (const EffectPtr& effect : effects)
    {
        fn(*effect);
    }
}

// The monsters among the present tiles of a list or array, copied now.
template <class Tiles, class Fn> void Monsters(const Tiles& live, Fn&& fn)
{
    TileSnapshot tiles(live);
    for (const TilePtr& tile : tiles)
    {
        if (Monster* monster = tile->AsMonster())
        {
            fn(*monster);
        }
    }
}

// Effects gathered from several holders in step order, then called once each (or, for the
// broadcasters that ask for it, with their repeats).
class Collection : public Scratch<EffectPtr>
{
public:
    void Add(const EffectList& effects);
    void AddPerks(const Hero* hero);
    template <class Tiles> void AddTileEffects(const Tiles& live)
    {
        TileSnapshot tiles(live);
        for (const TilePtr& tile : tiles)
        {
            AddTile(*tile);
        }
    }
    void AddTile(const Tile& tile);
    // Drops every later repeat of an effect already gathered (by identity); the first
    // occurrence keeps its place.
    void DropRepeats();
    template <class Fn> void Each(Fn&& fn)
    {
        for (const EffectPtr& effect : *this)
        {
            fn(*effect);
        }
    }
};

// The tiles of a list without repeats (by identity), in first-occurrence order.
void DropRepeatedTiles(std::vector<TilePtr>& tiles);

// Where a broadcaster finds the dungeon and the run: the current run, or a service locator.
// Each answer is none when the state behind it is missing.
DungeonState* CurrentDungeon();
GameState* CurrentMeta();
DungeonState* DungeonOf(const Provider* provider);
GameState* MetaOf(const Provider* provider);
// The special effects of the journey dungeon being played, or none.
const EffectList* SubDungeonEffects(const GameState* meta);
// The monster of the dungeon's battle, or none outside a battle.
Monster* BattleMonster(const DungeonState* dungeon);
// The board's nine cells and the belt's four slots, or no cells and four empty slots when the
// dungeon or its board or belt is missing.
const TileList& BoardCells(const DungeonState* dungeon);
const std::array<TilePtr, 4>& BeltSlots(const DungeonState* dungeon);
// Shared ownership of a tile when it has an owner; otherwise a pointer that owns nothing.
TilePtr Shared(Tile* tile);

} // namespace walk
} // namespace game
