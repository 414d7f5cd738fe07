#include "core/ActionTask.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "engine/Log.h"
#include "model/Ability.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Buff.h"
#include "model/DungeonState.h"
#include "model/Processor.h"
#include "presenters/SpiderPresenter.h"
#include "presenters/headless/HeadlessSpiderPresenter.h"
#include "rules/ProcessorPipeline.h"
#include "rules/TileUtil.h"
#include "tasks/ClearBeltTask.h"
#include "tasks/DiscardItemFromBoardTask.h"
#include "tasks/ExhaustTileTask.h"
#include "tasks/RemoveTileFromBoardTask.h"
#include "tasks/RemoveTileInBeltTask.h"
#include "tasks/ReplaceTileOnBoardTask.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "tasks/TaskRoutines.h"
#include "tests/tasks/BeltTaskFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

class CountingProcessor final : public Processor
{
public:
    void OnTileRemovedFromBoard() override { ++removals; }
    void OnTileDiscarded(Tile* tile) override { discarded.push_back(tile->Id); }
    int removals = 0;
    std::vector<std::string> discarded;
};

// A buff that writes its rests to the journal.
class RestingBuff final : public Buff
{
public:
    RestingBuff(std::string name, std::vector<std::string>* journal)
        : _name(std::move(name)), _journal(journal)
    {
        Id = _name;
    }
    void AfterRest() override { _journal->push_back(_name + ".rest"); }

private:
    std::string _name;
    std::vector<std::string>* _journal;
};

// A spider that climbs away only once the test says so.
class SlowSpider final : public HeadlessSpiderPresenter
{
public:
    engine::Routine Raise(Tile&) override
    {
        co_await engine::WaitUntil([] { return released; });
    }
    static inline bool released = false;
};

class RemovalTasksTest : public BeltTaskFixture
{
protected:
    void SetUp() override
    {
        BeltTaskFixture::SetUp();
        processor = std::make_shared<CountingProcessor>();
        ProcessorPipeline::Instance().AddProcessor(processor);
        SlowSpider::released = false;
    }
    int Count(const std::string& entry) const
    {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }
    // Holds "main" until the returned task is completed.
    std::shared_ptr<Task> HoldMain()
    {
        auto hold = std::make_shared<Task>();
        hold->SetAction([](Task&) {});
        Tap(hold);
        return hold;
    }

    std::shared_ptr<CountingProcessor> processor;
};

TEST_F(RemovalTasksTest, RemovalFromACellOffTheBoardOnlyCompletes)
{
    for (const int cell : {-1, 9})
    {
        SCOPED_TRACE(cell);
        Tap(std::make_shared<RemoveTileFromBoardTask>(cell, &TheBoard(), false, true));
        EXPECT_EQ(TheBoard().Tiles[MONSTER_CELL], guard);
        EXPECT_EQ(processor->removals, 0);
        EXPECT_EQ(QueuedTasks(), 0);
    }
}

TEST_F(RemovalTasksTest, RemovalByTileFindsItWhereItHasMovedTo)
{
    auto rat = Place(MakeMonster("Rat"), 1);
    auto removal = std::make_shared<RemoveTileFromBoardTask>(rat, &TheBoard(), true, false);
    // The rat falls two rows before the removal plays.
    TheBoard().SettleGravity();
    ASSERT_EQ(TheBoard().IndexOfTile(rat.get()), 7);
    Tap(removal);

    EXPECT_EQ(TheBoard().IndexOfTile(rat.get()), -1);
    EXPECT_EQ(TheBoard().Tiles[MONSTER_CELL], guard);
    EXPECT_EQ(processor->removals, 1);
}

// A removal of a tile that has left the board meanwhile is no fault: it removes nothing and
// says nothing. A put-back into the deck aimed at such a tile (a tile taken into the belt
// after a key was aimed at it) leaves it where it went rather than dealing it twice.
TEST_F(RemovalTasksTest, RemovalOfATileThatLeftTheBoardRemovesNothing)
{
    std::vector<std::string> errors;
    const engine::EventToken token = engine::Log::Received().Subscribe(
        [&errors](engine::LogLevel level, const std::string& line)
        {
            if (level == engine::LogLevel::Error)
            {
                errors.push_back(line);
            }
        });
    auto rat = Place(MakeMonster("Rat"), 1);
    auto removal = std::make_shared<RemoveTileFromBoardTask>(rat, &TheBoard(), true, true);
    TheBoard().Tiles[1] = nullptr;
    Tap(removal);

    EXPECT_EQ(processor->removals, 0);
    EXPECT_EQ(Dungeon().DungeonDeck.TotalCount(), 3);
    EXPECT_EQ(QueuedTasks(), 0);

    std::shared_ptr<Tile> taken = Place(MakeItem("Potion"), 2);
    TheBoard().Tiles[2] = nullptr;
    TheBelt().SetTileAt(0, taken);
    TileUtil::RemoveFromBoardAndPutBackIntoDeckWithAnimation(taken);
    Run(1.0);
    EXPECT_EQ(Dungeon().DungeonDeck.TotalCount(), 3);
    EXPECT_EQ(TheBelt().TileAt(0), taken);
    EXPECT_EQ(processor->removals, 0);
    EXPECT_EQ(QueuedTasks(), 0);
    engine::Log::Received().Unsubscribe(token);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RemovalTasksTest, RemovalOfAnEmptyCellStillDeselectsTellsAndRefills)
{
    auto potion = Place(MakeItem("Potion"), 4);
    Tap(std::make_shared<SelectTileOnBoardTask>(potion, &TheBoard()));
    Tap(std::make_shared<RemoveTileFromBoardTask>(0, &TheBoard(), false, true));

    EXPECT_EQ(TheBoard().SelectedTile, nullptr);
    EXPECT_EQ(processor->removals, 1);
    // Gravity drops the potion to the bottom of its column; the dealt card fills the top.
    EXPECT_EQ(TheBoard().Tiles[7], potion);
    ASSERT_NE(TheBoard().Tiles[6], nullptr);
    EXPECT_EQ(TheBoard().Tiles[6]->Id, "Filler0");
    EXPECT_EQ(QueuedTasks(), 0);
}

TEST_F(RemovalTasksTest, BeltRemovalTellsTheTileAndTheOtherBeltTiles)
{
    auto sword = Carry(MakeItem("Sword"), 1);
    auto shield = Carry(MakeItem("Shield"), 2);
    Listen(*sword, "sword");
    Listen(*shield, "shield");
    TheBelt().SelectTile(sword, true);
    RemoveTileInBeltTask::Execute(&TheBelt(), 1);

    EXPECT_EQ(TheBelt().TileAt(1), nullptr);
    EXPECT_FALSE(TheBelt().IsTileSelected(sword.get()));
    EXPECT_EQ(Count("sword.deactivate"), 1);
    EXPECT_EQ(Count("sword.removedFromBelt"), 1);
    EXPECT_EQ(Count("shield.otherRemovedFromBelt:Sword"), 1);

    journal.clear();
    for (const int slot : {1, 7, -1})
    {
        RemoveTileInBeltTask::Execute(&TheBelt(), slot);
    }
    EXPECT_TRUE(journal.empty());
}

TEST_F(RemovalTasksTest, ClearingTheBeltRaisesNoRemovalHooks)
{
    auto sword = Carry(MakeItem("Sword"), 0);
    auto shield = Carry(MakeItem("Shield"), 3);
    Listen(*sword, "sword");
    Listen(*shield, "shield");
    ClearBeltTask::Execute(&TheBelt());

    EXPECT_EQ(TheBelt().SafeNonNullTiles().size(), 0u);
    EXPECT_EQ(Count("sword.removedFromBelt"), 0);
    EXPECT_EQ(Count("shield.otherRemovedFromBelt:Sword"), 0);
}

TEST_F(RemovalTasksTest, DiscardGrantsGoldAndHealthRestsAndRefillsAfterTheSpider)
{
    SpiderPresenter::Slot::Install(std::make_unique<SlowSpider>());
    TheHero().Hp->SetCurrent(10);
    TheHero().ApplyBuff(std::make_shared<RestingBuff>("hero", &journal));
    guard->ApplyBuff(std::make_shared<RestingBuff>("guard", &journal));
    auto clock = Carry(std::make_shared<RestingTile>(&journal), 0);
    clock->Id = "Clock";
    clock->Provider = &RunProvider();
    Place(MakeTile("Stone3"), 3);
    Place(MakeTile("Stone6"), 6);
    auto junk = Place(MakeItem("Junk"), 0);
    GiveView(*junk);
    Tap(std::make_shared<SelectTileOnBoardTask>(junk, &TheBoard()));
    Tap(std::make_shared<DiscardItemFromBoardTask>(&TheBoard(), junk, nullptr, nullptr));

    EXPECT_EQ(TheBoard().IndexOfTile(junk.get()), -1);
    EXPECT_TRUE(junk->IsFinished());
    EXPECT_EQ(Dungeon().Gold, STARTING_GOLD + 1);
    EXPECT_EQ(TheHero().CurrentHp(), 12);
    EXPECT_EQ(Count("Clock.timeAdvanced"), 1);
    EXPECT_EQ(Count("hero.rest"), 1);
    EXPECT_EQ(Count("guard.rest"), 1);
    EXPECT_EQ(Count("dungeon.discarded:Junk"), 1);
    EXPECT_EQ(processor->discarded, std::vector<std::string>{"Junk"});
    // The spider still holds the card: nothing has been dealt yet.
    EXPECT_EQ(TheBoard().Tiles[0], nullptr);

    Step();
    // "main" is free after a frame, while the spider is still climbing.
    EXPECT_EQ(Timeline::Instance().QueuedEventCount<DiscardItemFromBoardTask>(), 0);
    SlowSpider::released = true;
    Step();
    ASSERT_NE(TheBoard().Tiles[0], nullptr);
    EXPECT_EQ(TheBoard().Tiles[0]->Id, "Filler0");
    EXPECT_EQ(QueuedTasks(), 0);
}

TEST_F(RemovalTasksTest, DiscardOfATileNotOnTheBoardGivesAndDealsNothing)
{
    auto junk = MakeItem("Junk");
    Tap(std::make_shared<DiscardItemFromBoardTask>(&TheBoard(), junk, nullptr, nullptr));
    Run(0.2);

    EXPECT_EQ(Dungeon().Gold, STARTING_GOLD);
    EXPECT_EQ(Dungeon().DungeonDeck.TotalCount(), 3);
    EXPECT_TRUE(processor->discarded.empty());
    EXPECT_EQ(QueuedTasks(), 0);
}

TEST_F(RemovalTasksTest, SpentItemLeavesTheBeltBeforeItsDepletionIsAnnounced)
{
    auto potion = Carry(MakeItem("Potion"), 0);
    potion->Durability = std::make_unique<Stat>(1);
    Listen(*potion, "potion");
    Carry(MakeItem("Other"), 1);
    Listen(*TheBelt().TileAt(1), "other");
    auto hold = HoldMain();
    Timeline::Instance().QueueAction([this] { journal.push_back("queued earlier"); });
    ExhaustTileTask::Execute(potion.get(), &TheBelt(), "");
    EXPECT_EQ(TheBelt().TileAt(0), potion);

    hold->NotifyCompletion();

    EXPECT_EQ(TheBelt().TileAt(0), nullptr);
    const auto removed = std::find(journal.begin(), journal.end(), "potion.removedFromBelt");
    const auto earlier = std::find(journal.begin(), journal.end(), "queued earlier");
    const auto depleted = std::find(journal.begin(), journal.end(), "other.depleted:Potion");
    ASSERT_NE(depleted, journal.end());
    EXPECT_LT(removed, earlier);
    EXPECT_LT(earlier, depleted);
    EXPECT_EQ(Count("potion.exhausted"), 1);
    EXPECT_EQ(QueuedTasks(), 0);
}

TEST_F(RemovalTasksTest, AbilityKeepsItsSlotUntilItsLastCharge)
{
    auto spell = Carry(MakeTile<Ability>("Spell"), 0);
    spell->Durability = std::make_unique<Stat>(2);
    Listen(*spell, "spell");
    Carry(MakeItem("Other"), 1);
    Listen(*TheBelt().TileAt(1), "other");

    ExhaustTileTask::Execute(spell.get(), &TheBelt(), "");
    EXPECT_EQ(spell->Durability->Current(), 1);
    EXPECT_EQ(TheBelt().TileAt(0), spell);

    ExhaustTileTask::Execute(spell.get(), &TheBelt(), "");
    EXPECT_EQ(TheBelt().TileAt(0), nullptr);
    const auto depleted = std::find(journal.begin(), journal.end(), "other.depleted:Spell");
    const auto removed = std::find(journal.begin(), journal.end(), "spell.removedFromBelt");
    ASSERT_NE(removed, journal.end());
    EXPECT_LT(depleted, removed);
    EXPECT_EQ(QueuedTasks(), 0);
}

TEST_F(RemovalTasksTest, ReplacementTakesTheOldTilesCellAndSettlesOnItsChannel)
{
    auto corpse = Place(MakeMonster("Rat"), 1);
    auto bones = MakeItem("Bones");
    Listen(*bones, "bones");
    auto replace = ReplaceTileOnBoardTask::AsAsyncTask(&RunProvider(), bones, corpse);
    auto hold = std::make_shared<Task>();
    hold->SetAction([](Task&) {});
    hold->SetChannel(corpse->Guid);
    Timeline::Instance().QueueAction(hold);
    Tap(replace);

    EXPECT_EQ(TheBoard().Tiles[1], bones);
    EXPECT_EQ(processor->removals, 1);
    EXPECT_EQ(Count("bones.addedViaReplace"), 1);
    // Gravity waits on the old tile's channel.
    EXPECT_EQ(TheBoard().Tiles[1], bones);
    hold->NotifyCompletion();
    EXPECT_EQ(TheBoard().Tiles[7], bones);
    EXPECT_EQ(QueuedTasks(), 0);
}

} // namespace
} // namespace game::testing
