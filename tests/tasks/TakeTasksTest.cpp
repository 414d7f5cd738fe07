/*
 * Follows a tile from the board or from elsewhere into the belt and checks every side of the move:
 * slot, gold, refill, acquisition hooks and replacement. A normal take passes the acquire rule,
 * finds or makes room, pays, and has the emptied cell filled again, while a refusal or a cancel
 * must leave all of that untouched. Hooks are read from the journal and processor calls from a
 * counting processor, because the two are reported separately. When the belt is full, an installed
 * replace screen plays the player's part by choosing a slot or cancelling.
 */
#include "content/TileFactory.h"
#include "core/Timeline.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Processor.h"
#include "presenters/ReplaceScreenPresenter.h"
#include "presenters/ToastPresenter.h"
#include "presenters/TopBarPresenter.h"
#include "presenters/headless/HeadlessReplaceScreenPresenter.h"
#include "presenters/headless/HeadlessToastPresenter.h"
#include "rules/ProcessorPipeline.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tasks/AddTileToBeltTask.h"
#include "tasks/PayCoinsTask.h"
#include "tasks/ReplaceItemWithOneFromBoardTask.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "tests/tasks/BeltTaskFixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace game::testing
{
namespace
{

// A replace screen that gives up the belt item in the chosen slot, or cancels with -1.
class ChoosingScreen final : public HeadlessReplaceScreenPresenter
{
public:
    explicit ChoosingScreen(int slot) : _slot(slot) {}
    void Show(Tile& incoming, Belt& belt, std::function<void()> dismissed) override
    {
        shownFor = incoming.Id;
        if (_slot >= 0)
        {
            // The slot must hold a tile because the result is dereferenced, so tests that choose a
            // slot fill the belt first.
            ReplaceItemWithOneFromBoardTask::ChooseItemToReplace(belt, *belt.TileAt(_slot));
        }
        // The choice is registered before the dismissal, and a dismissal without any choice is
        // what the task takes as a cancel.
        dismissed();
    }
    // Stays cleared unless Show was called, which lets a test prove that no screen was opened.
    static inline std::string shownFor;

private:
    int _slot;
};

class RecordingToasts final : public HeadlessToastPresenter
{
public:
    void ShowError(const std::string& message, double seconds) override
    {
        // Joins the text and its display time, cut to whole seconds, into one string: "not now"
        // shown for 2 seconds becomes "not now@2".
        shown.push_back(message + "@" + std::to_string(static_cast<int>(seconds)));
    }
    static inline std::vector<std::string> shown;
};

// Its records are plain members, unlike those of the presenters, because the fixture keeps a
// shared pointer to it next to the one given to the pipeline.
class CountingProcessor final : public Processor
{
public:
    void OnTileAcquired(Tile* tile) override { acquired.push_back(tile->Id); }
    void OnTileRemovedFromBoard() override { ++removals; }
    std::vector<std::string> acquired;
    int removals = 0;
};

class TakeTasksTest : public BeltTaskFixture
{
protected:
    void SetUp() override
    {
        BeltTaskFixture::SetUp();
        ChoosingScreen::shownFor.clear();
        RecordingToasts::shown.clear();
        ToastPresenter::Slot::Install(std::make_unique<RecordingToasts>());
        // A new processor for each test starts with no acquired ids and zero removals.
        processor = std::make_shared<CountingProcessor>();
        ProcessorPipeline::Instance().AddProcessor(processor);
    }

    void Take(const std::shared_ptr<Tile>& tile, bool ignoreCost = false)
    {
        Tap(std::make_shared<AddTileToBeltFromBoardTask>(tile, ignoreCost));
    }
    // The names carry the slot number, so "Held2" in the journal tells which slot was given up.
    void FillBelt()
    {
        for (int slot = 0; slot < Belt::SLOT_COUNT; ++slot)
        {
            Carry(MakeItem("Held" + std::to_string(slot)), slot);
        }
    }
    bool Heard(const std::string& entry) const
    {
        return std::find(journal.begin(), journal.end(), entry) != journal.end();
    }

    std::shared_ptr<CountingProcessor> processor;
};

TEST_F(TakeTasksTest, TakenItemFillsTheLowestFreeSlotIsPaidForAndItsColumnIsRefilled)
{
    // Slots 0 and 2 are taken, so the sword must land in the gap at 1 and not behind the last
    // item.
    Carry(MakeItem("Held0"), 0);
    Carry(MakeItem("Held2"), 2);
    // Cells 1, 4 and 7 form one column. With stones in the lower two, the cell left by the sword
    // is the column's one gap.
    Place(MakeTile("Stone4"), 4);
    Place(MakeTile("Stone7"), 7);
    auto sword = Place(MakeItem("Sword", 3), 1);
    // Selecting the sword first lets the test check that taking a tile also clears the selection.
    Tap(std::make_shared<SelectTileOnBoardTask>(sword, &TheBoard()));
    Take(sword);

    EXPECT_EQ(TheBelt().TileAt(1), sword);
    EXPECT_EQ(Dungeon().Gold, STARTING_GOLD - 3);
    EXPECT_EQ(TheBoard().IndexOfTile(sword.get()), -1);
    ASSERT_NE(TheBoard().Tiles[1], nullptr);
    // The refill comes from the deck, so the cell holds a filler and neither of the stones has
    // moved into it.
    EXPECT_EQ(TheBoard().Tiles[1]->Id, "Filler0");
    EXPECT_EQ(TheBoard().SelectedTile, nullptr);
    EXPECT_EQ(Meta().TilesAcquired, 1);
    EXPECT_EQ(processor->acquired, std::vector<std::string>{"Sword"});
    EXPECT_EQ(processor->removals, 1);
    EXPECT_TRUE(Heard("dungeon.tileAcquired:Sword"));
    EXPECT_EQ(QueuedTasks(), 0);
}

TEST_F(TakeTasksTest, PaymentWaitsBehindWhatIsAlreadyQueuedOnMain)
{
    auto sword = Place(MakeItem("Sword", 3), 0);
    // A task that holds "main" until the test lets it go.
    auto hold = std::make_shared<Task>();
    hold->SetAction([](Task&) {});
    Tap(hold);
    Take(sword);
    // This coin is queued behind the take, so the final gold is lower by 3 for the sword and 1 for
    // this task, 4 in all.
    Tap(std::make_shared<PayCoinsTask>(&Dungeon(), 1));
    // Still empty, because the take has not started while the hold is in front of it.
    EXPECT_EQ(TheBelt().TileAt(0), nullptr);

    hold->NotifyCompletion();

    EXPECT_EQ(TheBelt().TileAt(0), sword);
    EXPECT_EQ(Dungeon().Gold, STARTING_GOLD - 4);
    EXPECT_EQ(QueuedTasks(), 0);
}

TEST_F(TakeTasksTest, TakingATileFromOutsideTheBoardDealsNothing)
{
    auto gift = MakeItem("Gift", 2);
    // The gift was never placed on the board, so no cell becomes empty and the deck must keep its
    // three tiles.
    Take(gift, true);

    EXPECT_EQ(TheBelt().TileAt(0), gift);
    EXPECT_EQ(Dungeon().DungeonDeck.TotalCount(), 3);
    EXPECT_EQ(QueuedTasks(), 0);
}

TEST_F(TakeTasksTest, RefusedTakeShowsTheReasonAndChangesNothing)
{
    auto sword = Place(MakeItem("Sword", 3), 0);
    // The listener on the tile itself answers that it may not be acquired, and its reason is the
    // text that the toast shows.
    Listen(*sword, "sword")->canAcquire = false;
    Take(sword);

    EXPECT_EQ(TheBoard().Tiles[0], sword);
    // Slot 0 being the first empty one means that nothing entered the belt.
    EXPECT_EQ(TheBelt().FindFirstEmptySlot(), 0);
    EXPECT_EQ(Dungeon().Gold, STARTING_GOLD);
    EXPECT_EQ(RecordingToasts::shown, std::vector<std::string>{"not now@2"});
    EXPECT_EQ(QueuedTasks(), 0);
}

TEST_F(TakeTasksTest, IgnoringTheCostSkipsTheAcquireRuleAndThePayment)
{
    auto sword = Place(MakeItem("Sword", 30), 0);
    // The same refusal as in the previous test, but with the cost ignored the rule is not applied,
    // so neither a toast nor a charge follows.
    Listen(*sword, "sword")->canAcquire = false;
    Take(sword, true);

    EXPECT_EQ(TheBelt().TileAt(0), sword);
    EXPECT_EQ(Dungeon().Gold, STARTING_GOLD);
    EXPECT_TRUE(RecordingToasts::shown.empty());
}

TEST_F(TakeTasksTest, WithAFullBeltTheChosenItemMakesRoom)
{
    FillBelt();
    // The tile is fetched before the take, since afterwards this slot holds the sword.
    auto given = TheBelt().TileAt(2);
    Listen(*given, "given");
    // The perk listens for the replacement as such, while the listener on the given tile hears its
    // own removal from the belt.
    GivePerk(std::make_shared<Ear>("perk", &journal));
    ReplaceScreenPresenter::Slot::Install(std::make_unique<ChoosingScreen>(2));
    auto sword = Place(MakeItem("Sword", 3), 0);
    Take(sword);

    EXPECT_EQ(ChoosingScreen::shownFor, "Sword");
    // The new item takes the very slot that was freed.
    EXPECT_EQ(TheBelt().TileAt(2), sword);
    EXPECT_EQ(Dungeon().Gold, STARTING_GOLD - 3);
    EXPECT_TRUE(Heard("given.removedFromBelt"));
    EXPECT_TRUE(Heard("perk.replaced:Held2"));
    EXPECT_EQ(TheBoard().IndexOfTile(sword.get()), -1);
}

TEST_F(TakeTasksTest, WithAFullBeltACancelPutsTheTileBackUnpaid)
{
    FillBelt();
    // Plain auto makes a copy of the list, so later changes to the belt cannot alter what is
    // compared against.
    const auto before = TheBelt().SafeTiles();
    ReplaceScreenPresenter::Slot::Install(std::make_unique<ChoosingScreen>(-1));
    auto sword = Place(MakeItem("Sword", 3), 0);
    Tap(std::make_shared<SelectTileOnBoardTask>(sword, &TheBoard()));
    Take(sword);

    EXPECT_EQ(TheBelt().SafeTiles(), before);
    EXPECT_EQ(TheBoard().Tiles[0], sword);
    // The sword is back in its cell but no longer selected: a cancel restores the tile, not the
    // selection.
    EXPECT_EQ(TheBoard().SelectedTile, nullptr);
    EXPECT_EQ(Dungeon().Gold, STARTING_GOLD);
    EXPECT_EQ(Meta().TilesAcquired, 0);
    EXPECT_EQ(QueuedTasks(), 0);
}

TEST_F(TakeTasksTest, ReplaceScreenRefusesAnItemThatCannotBeGivenUp)
{
    FillBelt();
    TheBelt().TileAt(1)->IsReplaceable = false;
    // Called directly, without a screen. The refusal is reported twice over, by the false result
    // and by one toast, and the item stays in its slot.
    EXPECT_FALSE(
        ReplaceItemWithOneFromBoardTask::ChooseItemToReplace(TheBelt(), *TheBelt().TileAt(1)));
    EXPECT_NE(TheBelt().TileAt(1), nullptr);
    ASSERT_EQ(RecordingToasts::shown.size(), 1u);
}

// Once no monster is left the dungeon is over, and a take then would charge for a tile the
// belt no longer accepts.
TEST_F(TakeTasksTest, TakeAfterTheDungeonIsOverIsRefusedWhole)
{
    struct Case
    {
        const char* name;
        bool ignoreCost;
    };
    for (const Case& c : {Case{"paid", false}, Case{"free", true}})
    {
        SCOPED_TRACE(c.name);
        // The board is rebuilt for both rounds, which also removes the sword left there by the
        // first one. The new sword is placed after the wipe for the same reason.
        TheBoard().Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
        Dungeon().DungeonDeck.Empty();
        Dungeon().Gold = STARTING_GOLD;
        auto sword = Place(MakeItem("Sword", 3), 0);
        // Ignoring the cost must not get round the end of the dungeon, so the free take is refused
        // just like the paid one.
        Take(sword, c.ignoreCost);
        Run(0.5);

        EXPECT_EQ(TheBoard().Tiles[0], sword);
        EXPECT_EQ(TheBelt().FindFirstEmptySlot(), 0);
        EXPECT_EQ(Dungeon().Gold, STARTING_GOLD);
        EXPECT_EQ(Meta().TilesAcquired, 0);
        EXPECT_EQ(processor->removals, 0);
        EXPECT_EQ(QueuedTasks(), 0);
    }
}

TEST_F(TakeTasksTest, AcquisitionHooksRunOnlyWhenAskedWhileProcessorsAlwaysHear)
{
    struct Case
    {
        const char* name;
        bool trigger;
    };
    for (const Case& c : {Case{"with hooks", true}, Case{"without hooks", false}})
    {
        SCOPED_TRACE(c.name);
        journal.clear();
        processor->acquired.clear();
        // The first gift stays in the belt during the second round, so the two get different ids,
        // GiftA and GiftB.
        auto gift = MakeItem(std::string("Gift") + (c.trigger ? "A" : "B"), 2);
        Listen(*gift, "gift");
        // The second argument ignores the cost and the third decides whether the acquisition hooks
        // run.
        Tap(std::make_shared<AddTileToBeltTask>(gift, true, c.trigger));

        EXPECT_TRUE(TheBelt().ContainsTile(gift.get()));
        // Expected in both rounds, whatever the flag says, unlike the two journal counts below.
        EXPECT_EQ(processor->acquired, std::vector<std::string>{gift->Id});
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "gift.thisAcquired"),
                  c.trigger ? 1 : 0);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "dungeon.tileAcquired:" + gift->Id),
                  c.trigger ? 1 : 0);
    }
    // Both gifts have a price of 2, so unchanged gold shows that neither was charged.
    EXPECT_EQ(Dungeon().Gold, STARTING_GOLD);
}

TEST_F(TakeTasksTest, BeltTakePaysUnlessTheCostIsIgnored)
{
    Tap(std::make_shared<AddTileToBeltTask>(MakeItem("Paid", 4), false, true));
    Tap(std::make_shared<AddTileToBeltTask>(MakeItem("Free", 4), true, true));
    // Two tiles at 4 each were taken and one of them was free, so a single 4 is missing.
    EXPECT_EQ(Dungeon().Gold, STARTING_GOLD - 4);
}

TEST_F(TakeTasksTest, FullBeltOfIrreplaceableItemsDropsTheTileSilently)
{
    FillBelt();
    for (const auto& tile : TheBelt().SafeNonNullTiles())
    {
        tile->IsReplaceable = false;
    }
    const auto before = TheBelt().SafeTiles();
    // This screen would choose slot 0 if it were opened, and shownFor would then hold the gift's
    // id.
    ReplaceScreenPresenter::Slot::Install(std::make_unique<ChoosingScreen>(0));
    Tap(std::make_shared<AddTileToBeltTask>(MakeItem("Gift"), true, true));

    EXPECT_EQ(TheBelt().SafeTiles(), before);
    EXPECT_TRUE(ChoosingScreen::shownFor.empty());
    EXPECT_TRUE(RecordingToasts::shown.empty());
}

TEST_F(TakeTasksTest, TakenTileThatNamesAReplacementLeavesItInItsCell)
{
    Place(MakeTile("Stone3"), 3);
    Place(MakeTile("Stone6"), 6);
    auto chest = Place(MakeItem("Chest"), 0);
    auto leftover = MakeItem("Leftover");
    // The listener makes the chest name this tile as what it leaves behind.
    Listen(*chest, "chest")->replacement = leftover;
    TileFactory::SetBuilderLookup(
        [this](const std::string& id) -> TileFactory::Builder
        {
            if (id != "Leftover")
            {
                // An empty builder tells the factory that the id is unknown.
                return nullptr;
            }
            return [this] { return std::static_pointer_cast<Tile>(MakeItem("Leftover")); };
        });
    Take(chest);

    EXPECT_TRUE(TheBelt().ContainsTile(chest.get()));
    ASSERT_NE(TheBoard().Tiles[0], nullptr);
    EXPECT_EQ(TheBoard().Tiles[0]->Id, "Leftover");
    // The leftover passes on its id alone. The cell receives a new tile built from that id, so the
    // ids match but the pointers differ.
    EXPECT_NE(TheBoard().Tiles[0], leftover);
    // The cell was never open for a refill, so the deck still holds its three tiles.
    EXPECT_EQ(Dungeon().DungeonDeck.TotalCount(), 3);
}

TEST_F(TakeTasksTest, InstantTileIsConsumedPaidForRemovedAndRefilled)
{
    struct Case
    {
        const char* name;
        bool isTrap;
        int acquiredHooks;
    };
    // A trap is only hidden before it is paid for and removed; any other instant tile is
    // consumed with its acquisition hooks.
    for (const Case& c : {Case{"instant", false, 1}, Case{"trap", true, 0}})
    {
        SCOPED_TRACE(c.name);
        journal.clear();
        // Each round pays 2, so the gold is restored to keep the expected sum the same for both.
        Dungeon().Gold = STARTING_GOLD;
        Place(MakeTile("Stone3"), 3);
        Place(MakeTile("Stone6"), 6);
        auto coin = Place(MakeItem("Instant", 2), 0);
        coin->SkipInventory = true;
        coin->isTrap = c.isTrap;
        Listen(*coin, "instant");
        Take(coin);

        // An instant tile never enters the belt, so slot 0 is still free although the take was
        // paid for.
        EXPECT_EQ(TheBelt().FindFirstEmptySlot(), 0);
        EXPECT_EQ(Dungeon().Gold, STARTING_GOLD - 2);
        ASSERT_NE(TheBoard().Tiles[0], nullptr);
        // The cell is filled again, but with a different tile, which shows that the instant one
        // was really removed.
        EXPECT_NE(TheBoard().Tiles[0], coin);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "instant.thisAcquired"),
                  c.acquiredHooks);
        EXPECT_EQ(QueuedTasks(), 0);
    }
}

} // namespace
} // namespace game::testing
