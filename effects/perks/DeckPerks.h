#pragma once

#include "model/Effect.h"

#include <string>

// The perk effects that change what the hero gets rather than how hard he hits: cards shuffled
// into the dungeon deck at its start, cheaper or free tiles, second copies, restored or
// returned tiles, health or gems on acquisition, the deck's size and a limit on the belt.
namespace game
{

// Three random potions of the hero's pools into the dungeon deck at every dungeon start.
class Alchemist final : public Effect
{
public:
    static constexpr int POTION_COUNT = 3;
    void OnDungeonStarted() override;
};

// Three "Flex" into the dungeon deck at every dungeon start.
class Champion final : public Effect
{
public:
    static constexpr int FLEX_COUNT = 3;
    void OnDungeonStarted() override;
};

// Three "RoyalGuard" into the dungeon deck at every dungeon start, and the first tile taken
// (not a minion or a tombstone) is free.
class StreetRat final : public Effect
{
public:
    static constexpr int GUARD_COUNT = 3;
    void Describe(engine::ObjectMapper& mapper);
    void OnDungeonStarted() override;
    void OnOtherTileAcquired(game::Tile* tile) override;
    int ModifyCost(game::Tile* tileToCheck, int cost) const override;

    bool HasAcquiredTile = false;
};

// The first weapon taken in the dungeon costs 1 less.
class RiffRaff2 final : public Effect
{
public:
    void Describe(engine::ObjectMapper& mapper);
    void OnTileAcquired(game::Tile* tile) override;
    int ModifyCost(game::Tile* tileToCheck, int cost) const override;

private:
    bool _hasAcquiredItem = false;
};

// Every replaceable ability starts from the same base cost.
class Balanced final : public Effect
{
public:
    static constexpr int BASE_COST = 2;
    Balanced();
};

// One item selected at a time, for items one cheaper.
class OneArmed final : public Effect
{
public:
    int ModifyCost(game::Tile* tileToCheck, int cost) const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;
};

// The deck holds three cards more.
class Intelligent final : public Effect
{
public:
    static constexpr int MAX_DECK_SIZE_INCREASE = 3;
    int ModifyMaxDeckSize(int maxDeckSize) const override
    {
        return maxDeckSize + MAX_DECK_SIZE_INCREASE;
    }
};

// A discard gives the visible items and abilities new random costs.
class Jester final : public Effect
{
public:
    // Costs are drawn from 0 up to this, exclusive.
    static constexpr int COST_BOUND = 5;
    void OnTileDiscarded(game::Tile* tile) override;
};

// Gems when the perk is taken; more maximum health in every dungeon.
class Miner final : public Effect
{
public:
    static constexpr int HP_AMOUNT = 2;
    static constexpr int GEM_AMOUNT = 100;
    Miner();
    void OnDungeonStarted() override;
    int GetMaxHpAmount() const override { return HP_AMOUNT; }
};

// A potion taken brings a second copy along.
class Brewer final : public Effect
{
public:
    void OnOtherTileAcquired(game::Tile* tile) override;
};

// A 1-cost ability taken from the bottom row brings a copy along.
class Poet final : public Effect
{
public:
    void OnOtherTileAcquired(game::Tile* tile) override;
};

// A defeated monster leaves a "Frenzy" in the belt when there is room.
class Savage final : public Effect
{
public:
    void OnMonsterDeath(Monster* monster) override;
};

// Once per dungeon, a replaced item or ability comes back as two free copies in the deck.
class Forester final : public Effect
{
public:
    static constexpr int COPIES = 2;
    static constexpr int DURABILITY_RESTORED = 3;
    void Describe(engine::ObjectMapper& mapper);
    void OnReplaceTileInInventory(game::Tile* replacedTile) override;
    bool CanThisTileActivate(game::Tile* tile) const override;

    bool IsExhausted = false;
};

// Every second counted discard restores a point of durability to a worn item of the belt.
class Tinker final : public Effect
{
public:
    static constexpr int ItemsDiscardedToTrigger = 2;
    void Describe(engine::ObjectMapper& mapper);
    void OnTileDiscarded(game::Tile* tile) override;
    std::string Description() const override;
    int ItemsDiscarded() const { return _itemsDiscarded; }

private:
    int _itemsDiscarded = 0;
};

// Health for every armour taken.
class Sturdy final : public Effect
{
public:
    static constexpr int HEALTH_AMOUNT = 2;
    Sturdy();
    void OnOtherTileAcquired(game::Tile* tile) override;
};

// Health for every ability taken.
class Blessed final : public Effect
{
public:
    void OnOtherTileAcquired(game::Tile* tile) override;
};

// An ability taken strikes the topmost monster of its column.
class Arcanist final : public Effect
{
public:
    static constexpr int DAMAGE = 1;
    void OnOtherTileAcquired(game::Tile* tile) override;
};

} // namespace game
