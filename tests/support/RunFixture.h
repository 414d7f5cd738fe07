#pragma once

#include "core/Provider.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "tests/support/ProcessState.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game::testing
{

// The global provider reaching the current run as the game's locator will: the dungeon state
// and the run-wide state asked anew on every request.
Provider& RunProvider();

// A tile of kind T made the way the catalogue hands tiles out: shared, with an id, a Guid and
// the global provider.
template <class T = Tile> std::shared_ptr<T> MakeTile(std::string id = "TestTile")
{
    auto tile = std::make_shared<T>();
    tile->Id = id;
    tile->Guid = id + "-guid";
    tile->Provider = &RunProvider();
    return tile;
}

// An effect whose answers a test sets and whose hooks write to a shared journal as
// "<name>.<hook>", so that tests can check who heard what, in which order.
class SpyEffect : public Effect
{
public:
    SpyEffect(std::string name, std::vector<std::string>* journal)
        : _name(std::move(name)), _journal(journal)
    {
    }

    void OnTileAttached() override { Note("attached"); }
    void OnBattleBegin() override
    {
        Note("battleBegin");
        if (onBattleBegin)
        {
            onBattleBegin();
        }
    }
    void OnDamageTaken(int amount) override { Note("damage" + std::to_string(amount)); }
    void OnFatalDamage() override { Note("fatal"); }
    void OnPreGravity() override { Note("preGravity"); }
    void OnOtherTileRemovedFromBoard(Provider*, game::Tile*) override { Note("otherRemoved"); }
    std::string Description() const override { return description; }
    std::string GetTileName(game::Tile*) const override { return tileName; }
    std::string GetTileDescription(game::Tile*) const override { return tileDescription; }
    bool CanThisTileActivate(game::Tile*) const override { return !blocksOwnTile; }
    bool CanSiblingTileActivate(game::Tile*) const override { return !blocksSiblings; }
    bool CanAcquire() const override { return canAcquire; }
    std::string CantAcquireReason() const override { return cantAcquireReason; }
    int ModifyCost(game::Tile*, int cost) const override { return cost + costDelta; }
    int BlockAdded() const override { return block; }
    int GetRechargeCounter() const override { return recharge; }
    int GetMaxHpAmount() const override { return maxHp; }
    bool IsConditionMet() const override { return conditionMet; }
    bool IsTargetable() const override { return targetable; }
    int DurabilityUsageAmount() const override { return durabilityUsage; }
    bool IgnoresArmor() const override { return ignoresArmor; }
    int ModifyMeleeWeaponDamage(int damage) const override { return damage + meleeBonus; }
    int MinionAttackAmount() const override { return minionAttack; }
    bool IsMinionUseOnly() const override { return minionUseOnly; }

    std::string description;
    std::string tileName;
    std::string tileDescription;
    bool blocksOwnTile = false;
    bool blocksSiblings = false;
    bool canAcquire = true;
    std::string cantAcquireReason;
    int costDelta = 0;
    int block = 0;
    int recharge = 0;
    int maxHp = 0;
    bool conditionMet = false;
    bool targetable = true;
    int durabilityUsage = 0;
    bool ignoresArmor = false;
    int meleeBonus = 0;
    int minionAttack = 0;
    bool minionUseOnly = false;
    std::function<void()> onBattleBegin;

private:
    void Note(const std::string& hook) const
    {
        if (_journal != nullptr)
        {
            _journal->push_back(_name + "." + hook);
        }
    }

    std::string _name;
    std::vector<std::string>* _journal;
};

// A run with a dungeon in progress: a fresh run-wide state and dungeon state, a populated board
// of nine empty cells, an empty belt in use and a dungeon hero with 20 hit points. Everything
// process-wide that the model touches (the run, the timeline, the belt in use, the rule
// processors, the catalogue lookups) is reset on both ends.
class RunFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    DungeonState& Dungeon();
    GameState& Meta();
    Board& TheBoard() { return *Dungeon().Board; }
    Belt& TheBelt() { return *Dungeon().Belt; }
    Hero& TheHero() { return *Dungeon().Hero; }

    // Puts the tile into the cell without any notification of the board's listeners.
    template <class T> std::shared_ptr<T> Place(std::shared_ptr<T> tile, int cell)
    {
        TheBoard().Tiles.at(static_cast<std::size_t>(cell)) = tile;
        return tile;
    }
    template <class T> std::shared_ptr<T> Carry(std::shared_ptr<T> tile, int slot)
    {
        TheBelt().SetTileAt(slot, tile);
        return tile;
    }
    // A perk held by the dungeon hero whose effect is the given one.
    void GivePerk(std::shared_ptr<Effect> effect, const std::string& id = "TestPerk");
    // A battle against the monster becomes the dungeon's battle.
    void BeginBattle(class Monster& monster);

    std::vector<std::string> journal;
};

} // namespace game::testing
