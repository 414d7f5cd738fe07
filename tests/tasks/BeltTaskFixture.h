#pragma once

#include "core/Task.h"
#include "engine/Engine.h"
#include "model/Effect.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "tests/support/RunFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing
{

// An effect that writes every belt, board and acquisition hook it hears to a journal as
// "<name>.<hook>", and answers the acquisition questions as a test sets them.
class Ear : public Effect
{
public:
    Ear(std::string name, std::vector<std::string>* journal);

    void OnActivate() override { Note("activate"); }
    void OnDeactivate() override { Note("deactivate"); }
    void OnThisTileAcquired() override { Note("thisAcquired"); }
    void OnTileAcquired(game::Tile* tile) override { Note("tileAcquired:" + tile->Id); }
    void OnOtherTileAcquired(game::Tile* tile) override { Note("otherAcquired:" + tile->Id); }
    void OnBeforeAcquired(Provider*, game::Tile* tile) override { Note("before:" + tile->Id); }
    void OnRemovedFromBelt() override { Note("removedFromBelt"); }
    void OnOtherTileRemovedFromBelt(game::Tile* tile) override
    {
        Note("otherRemovedFromBelt:" + tile->Id);
    }
    void OnOtherTileRemovedFromBoard(Provider*, game::Tile* tile) override
    {
        Note("removedFromBoard:" + (tile != nullptr ? tile->Id : std::string("none")));
    }
    void OnExhausted() override { Note("exhausted"); }
    void OnDepleted(Provider*, game::Tile* tile) override { Note("depleted:" + tile->Id); }
    void OnTileDiscarded(game::Tile* tile) override { Note("discarded:" + tile->Id); }
    void OnTileEquipped(game::Tile* tile, bool isSelected) override
    {
        Note("equipped:" + tile->Id + (isSelected ? ":on" : ":off"));
    }
    void OnReplaceTileInInventory(game::Tile* tile) override { Note("replaced:" + tile->Id); }
    void OnThisTileAddedViaReplace() override { Note("addedViaReplace"); }
    bool CanAcquire() const override { return canAcquire; }
    std::string CantAcquireReason() const override { return "not now"; }
    std::shared_ptr<game::Tile> ReplacementTileWhenAcquired() const override { return replacement; }

    bool canAcquire = true;
    std::shared_ptr<game::Tile> replacement;

private:
    void Note(const std::string& hook) const;

    std::string _name;
    std::vector<std::string>* _journal;
};

// A tile that writes its time advancing to the journal.
class RestingTile : public Tile
{
public:
    explicit RestingTile(std::vector<std::string>* journal) : _journal(journal) {}
    void OnTimeAdvanced() override { _journal->push_back(Id + ".timeAdvanced"); }

private:
    std::vector<std::string>* _journal;
};

// A run in a dungeon with a headless engine stepped by the test: a living monster in the
// bottom-right cell (so that the dungeon is not over), a dungeon deck of plain filler cards for
// the refills, gold to spend, and an ear among the dungeon-wide effects. Every presenter is
// the headless one unless a test installs its own.
class BeltTaskFixture : public RunFixture
{
protected:
    static constexpr int MONSTER_CELL = 8;
    static constexpr int STARTING_GOLD = 10;

    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<Item> MakeItem(const std::string& id, int cost = 0);
    std::shared_ptr<Monster> MakeMonster(const std::string& id, int hp = 5);
    // Adds an ear to the tile and returns it.
    std::shared_ptr<Ear> Listen(Tile& tile, const std::string& name);
    // Gives the tile a view of its own, so that what waits for views waits.
    void GiveView(Tile& tile);
    // Puts filler cards into the dungeon deck.
    void FillDeck(int count);

    void Step(double seconds = 1.0 / 60.0) { _engine->Step(seconds); }
    void Run(double seconds);
    // The number of tasks waiting or running on every channel.
    static int QueuedTasks();
    // Queues the task on "main", as a tap does.
    static void Tap(std::shared_ptr<Task> task);

    std::shared_ptr<Monster> guard;
    std::shared_ptr<Ear> dungeonEar;

private:
    std::unique_ptr<engine::Engine> _engine;
};

} // namespace game::testing
