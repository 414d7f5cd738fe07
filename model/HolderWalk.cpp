#include "model/HolderWalk.h"

#include "core/Provider.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/SubDungeon.h"

#include <cstdint>

namespace game::walk
{
namespace
{

// Whether an object was seen before in one pass, by address: open addressing over a pooled
// table at most half full, so a pass over n entries takes linear time and no allocation once
// the pool has grown.
class IdentitySet
{
public:
    explicit IdentitySet(std::size_t expected)
    {
        std::size_t capacity = 16;
        while (capacity < expected * 2)
        {
            capacity *= 2;
        }
        _slots.List().assign(capacity, nullptr);
        _mask = capacity - 1;
    }

    // True when the address was not in the set before.
    bool Insert(const void* address)
    {
        std::vector<const void*>& slots = _slots.List();
        std::size_t index = Hash(address) & _mask;
        while (slots[index] != nullptr)
        {
            if (slots[index] == address)
            {
                return false;
            }
            index = (index + 1) & _mask;
        }
        slots[index] = address;
        return true;
    }

private:
    static std::size_t Hash(const void* address)
    {
        auto bits = reinterpret_cast<std::uintptr_t>(address);
        bits ^= bits >> 17;
        bits *= 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(bits ^ (bits >> 29));
    }

    Scratch<const void*> _slots;
    std::size_t _mask = 0;
};

template <class T> void KeepFirstOccurrences(std::vector<std::shared_ptr<T>>& entries)
{
    IdentitySet seen(entries.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        if (entries[i] != nullptr && seen.Insert(entries[i].get()))
        {
            if (kept != i)
            {
                entries[kept] = std::move(entries[i]);
            }
            ++kept;
        }
    }
    entries.resize(kept);
}

} // namespace

EffectSnapshot::EffectSnapshot(const EffectList& live)
{
    List().assign(live.begin(), live.end());
}

void Collection::Add(const EffectList& effects)
{
    List().insert(List().end(), effects.begin(), effects.end());
}

void Collection::AddPerks(const Hero* hero)
{
    if (hero == nullptr)
    {
        return;
    }
    for (const auto& perk : hero->Perks)
    {
        if (perk != nullptr && perk->Effect != nullptr)
        {
            List().push_back(perk->Effect);
        }
    }
}

void Collection::AddTile(const Tile& tile)
{
    Add(tile.EffectsReadOnly());
}

void Collection::DropRepeats()
{
    KeepFirstOccurrences(List());
}

void DropRepeatedTiles(std::vector<TilePtr>& tiles)
{
    KeepFirstOccurrences(tiles);
}

DungeonState* CurrentDungeon()
{
    return CurrentRun::Dungeon();
}

GameState* CurrentMeta()
{
    return CurrentRun::Meta();
}

DungeonState* DungeonOf(const Provider* provider)
{
    return provider != nullptr ? provider->Dungeon() : nullptr;
}

GameState* MetaOf(const Provider* provider)
{
    return provider != nullptr ? provider->Meta() : nullptr;
}

const EffectList* SubDungeonEffects(const GameState* meta)
{
    const SubDungeon* current = meta != nullptr ? meta->CurrentDungeon() : nullptr;
    return current != nullptr ? &current->SpecialEffects : nullptr;
}

Monster* BattleMonster(const DungeonState* dungeon)
{
    return dungeon != nullptr && dungeon->Battle != nullptr ? dungeon->Battle->Monster : nullptr;
}

const TileList& BoardCells(const DungeonState* dungeon)
{
    static const TileList none;
    return dungeon != nullptr && dungeon->Board != nullptr ? dungeon->Board->Tiles : none;
}

const std::array<TilePtr, 4>& BeltSlots(const DungeonState* dungeon)
{
    static_assert(Belt::SLOT_COUNT == 4);
    static const std::array<TilePtr, 4> none{};
    return dungeon != nullptr && dungeon->Belt != nullptr ? dungeon->Belt->Tiles : none;
}

TilePtr Shared(Tile* tile)
{
    if (tile == nullptr)
    {
        return nullptr;
    }
    if (TilePtr owned = tile->weak_from_this().lock())
    {
        return owned;
    }
    return TilePtr(TilePtr(), tile);
}

} // namespace game::walk
