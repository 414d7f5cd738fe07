/*
 * Runs the tasks that select and deselect tiles on the board and in the belt, and checks what each
 * one leaves behind. Taps wait behind whatever the timeline already holds, while the static
 * Execute calls show their result as soon as they return. The tests compare the selection held by
 * the board or belt, the journal of events heard by listeners, and the static records of the two
 * recording presenters. SetUp clears those records before every test, since statics would
 * otherwise carry over from one test to the next.
 */
#include "core/Timeline.h"
#include "effects/base/TargetedEffect.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Buff.h"
#include "model/DungeonState.h"
#include "presenters/SelectionPresenter.h"
#include "presenters/ToastPresenter.h"
#include "presenters/headless/HeadlessSelectionPresenter.h"
#include "presenters/headless/HeadlessToastPresenter.h"
#include "tasks/DeselectSelectedTile.h"
#include "tasks/SelectTileInBeltTask.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "tasks/ShowValidTargetsTask.h"
#include "tests/tasks/BeltTaskFixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace game::testing
{
namespace
{

// Remembers what the board's views were asked to show, and the take bar's dismissal.
class RecordingSelectionViews final : public HeadlessSelectionPresenter
{
public:
    // Ids are kept in call order and with duplicates, so comparing the whole vector checks both
    // the order and the number of highlights.
    void HighlightTile(Tile& tile) override { highlighted.push_back(tile.Id); }
    // The callback is stored and not called, so the bar stays open until a test calls dismiss
    // itself.
    void OpenTakeBar(Tile& tile, bool showReplaceWarning, std::function<void()> dismissed) override
    {
        takeBarFor = tile.Id;
        replaceWarning = showReplaceWarning;
        dismiss = std::move(dismissed);
    }
    // The records are static because the presenter object is handed over to its slot, which leaves
    // the tests no instance to ask.
    static inline std::vector<std::string> highlighted;
    static inline std::string takeBarFor;
    static inline bool replaceWarning = false;
    static inline std::function<void()> dismiss;
};

class RecordingToasts final : public HeadlessToastPresenter
{
public:
    // The display time is dropped here; these tests look at the messages alone.
    void ShowError(const std::string& message, double) override { shown.push_back(message); }
    static inline std::vector<std::string> shown;
};

// A hero buff that forbids every tile.
class Forbidding final : public Buff
{
public:
    bool CanTileActivate(Tile*) const override { return false; }
};

class SelectionTasksTest : public BeltTaskFixture
{
protected:
    void SetUp() override
    {
        BeltTaskFixture::SetUp();
        RecordingSelectionViews::highlighted.clear();
        RecordingSelectionViews::takeBarFor.clear();
        RecordingSelectionViews::replaceWarning = false;
        // An emptied function tests as false, so a callback left by an earlier test cannot pass
        // for one from this test.
        RecordingSelectionViews::dismiss = nullptr;
        RecordingToasts::shown.clear();
        SelectionPresenter::Slot::Install(std::make_unique<RecordingSelectionViews>());
        ToastPresenter::Slot::Install(std::make_unique<RecordingToasts>());
    }
    void TapOnBoard(const std::shared_ptr<Tile>& tile)
    {
        Tap(std::make_shared<SelectTileOnBoardTask>(tile, &TheBoard()));
    }
    // Puts a tile in the belt that is ready to be activated and logs its events under its own id,
    // which gives journal entries such as "Wand.activate".
    std::shared_ptr<Tile> Usable(const std::string& id, int slot)
    {
        auto tile = Carry(MakeTile(id), slot);
        tile->SetCanActivate(true);
        Listen(*tile, id);
        return tile;
    }
    // Counts exact matches and ignores other entries, for tests where the rest of the journal does
    // not matter.
    int Count(const std::string& entry) const
    {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }
};

TEST_F(SelectionTasksTest, TappingAnItemSelectsItAndOpensItsTakeBar)
{
    auto potion = Place(MakeItem("Potion"), 0);
    TapOnBoard(potion);

    EXPECT_EQ(TheBoard().SelectedTile, potion.get());
    EXPECT_EQ(RecordingSelectionViews::takeBarFor, "Potion");
    // The whole journal is compared, so a second selection event would fail the test as surely as
    // a missing one.
    EXPECT_EQ(journal, std::vector<std::string>{"dungeon.selected:Potion"});
    // The bar has not been dismissed at this point, so an open take bar must not keep the
    // selection task running.
    EXPECT_EQ(QueuedTasks(), 0);
}

TEST_F(SelectionTasksTest, TappingTheSelectedTileOnlyDeselectsIt)
{
    auto potion = Place(MakeItem("Potion"), 0);
    TapOnBoard(potion);
    TapOnBoard(potion);

    EXPECT_EQ(TheBoard().SelectedTile, nullptr);
    // The second tap adds an unselected entry and no new selected one, so it toggles and does not
    // select again.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"dungeon.selected:Potion", "dungeon.unselected:Potion"}));
}

TEST_F(SelectionTasksTest, TappingAnotherTileDropsThePreviousSelectionFirst)
{
    auto potion = Place(MakeItem("Potion"), 0);
    TapOnBoard(potion);
    TapOnBoard(guard);

    EXPECT_EQ(TheBoard().SelectedTile, guard.get());
    // Order matters here: Potion must be reported as unselected before Guard is reported as
    // selected.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"dungeon.selected:Potion", "dungeon.unselected:Potion",
                                        "dungeon.selected:Guard"}));
    // Potion was selected too but is absent, because an item opens the take bar and is not
    // highlighted.
    EXPECT_EQ(RecordingSelectionViews::highlighted, std::vector<std::string>{"Guard"});
}

TEST_F(SelectionTasksTest, DismissingTheTakeBarQueuesTheDeselection)
{
    auto potion = Place(MakeItem("Potion"), 0);
    TapOnBoard(potion);
    // Calling an empty std::function would throw, so the test stops here if no callback was passed
    // on.
    ASSERT_TRUE(RecordingSelectionViews::dismiss);
    RecordingSelectionViews::dismiss();

    EXPECT_EQ(TheBoard().SelectedTile, nullptr);
    // With nothing else waiting, the queued deselection has already run by the time the callback
    // returns.
    EXPECT_EQ(QueuedTasks(), 0);
}

TEST_F(SelectionTasksTest, FullBeltWarnsOnlyForTilesThatWouldEnterIt)
{
    struct Case
    {
        const char* name;
        bool fullBelt;
        bool skipInventory;
        bool acquireable;
        bool warned;
    };
    // The warning needs a full belt, a takeable tile and a tile that goes into the belt. Each of
    // the other three rows flips one flag of the "full belt" row and so loses the warning.
    const Case cases[] = {
        {"room in the belt", false, false, true, false},
        {"full belt", true, false, true, true},
        {"instant tile", true, true, true, false},
        {"not takeable", true, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (int slot = 0; slot < Belt::SLOT_COUNT; ++slot)
        {
            // Every slot is written in each round, so a belt filled by one case does not stay full
            // for the next.
            TheBelt().SetTileAt(slot, c.fullBelt ? MakeItem("Held") : nullptr);
        }
        auto tile = Place(MakeItem("Potion"), 0);
        tile->SkipInventory = c.skipInventory;
        tile->IsAcquireable = c.acquireable;
        // Clearing the selection directly makes the tap a plain first selection, without the
        // deselection of the previous case's tile.
        TheBoard().SelectedTile = nullptr;
        TapOnBoard(tile);
        // The flag is not reset between rounds: "instant tile" follows a warned case, so it passes
        // because its own bar wrote false over the earlier true.
        EXPECT_EQ(RecordingSelectionViews::replaceWarning, c.warned);
    }
}

// Once the dungeon is over a tap changes nothing, and "main" must not wait behind it.
TEST_F(SelectionTasksTest, TapAfterTheDungeonIsOverCompletesAndFreesMain)
{
    // Wiping the board and the deck leaves no monster, which ends the dungeon. Potion has to be
    // placed afterwards or it would be wiped as well, and being an item it does not bring the
    // dungeon back.
    TheBoard().Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
    Dungeon().DungeonDeck.Empty();
    auto potion = Place(MakeItem("Potion"), 0);
    bool ranAfter = false;
    TapOnBoard(potion);
    // This action sits behind the tap, so it runs only if the tap's task completes even though it
    // selected nothing.
    Timeline::Instance().QueueAction([&ranAfter] { ranAfter = true; });

    EXPECT_EQ(TheBoard().SelectedTile, nullptr);
    EXPECT_TRUE(ranAfter);
    EXPECT_EQ(QueuedTasks(), 0);
}

TEST_F(SelectionTasksTest, ForcedSelectionTogglesAndDeselectionAlwaysDeselects)
{
    auto wand = Usable("Wand", 0);
    // With true as the last argument the call toggles: the first selects the wand and the second,
    // with the same arguments, deselects it.
    SelectTileInBeltTask::Execute(wand.get(), &TheBelt(), true);
    EXPECT_TRUE(TheBelt().IsTileSelected(wand.get()));
    SelectTileInBeltTask::Execute(wand.get(), &TheBelt(), true);
    EXPECT_FALSE(TheBelt().IsTileSelected(wand.get()));
    // Deselecting an unselected tile runs the deselection path again.
    SelectTileInBeltTask::Execute(wand.get(), &TheBelt(), false);
    EXPECT_FALSE(TheBelt().IsTileSelected(wand.get()));

    EXPECT_EQ(Count("Wand.activate"), 1);
    // One deactivation comes from the second toggle and one from the explicit deselection, against
    // a single activation.
    EXPECT_EQ(Count("Wand.deactivate"), 2);
    EXPECT_EQ(Count("Wand.equipped:Wand:on"), 1);
    EXPECT_EQ(Count("Wand.equipped:Wand:off"), 2);
}

TEST_F(SelectionTasksTest, RefusedSelectionShowsTheReasonAndChangesNothing)
{
    auto wand = Usable("Wand", 0);
    TheHero().ApplyBuff(std::make_shared<Forbidding>());
    SelectTileInBeltTask::Execute(wand.get(), &TheBelt(), true);

    EXPECT_FALSE(TheBelt().IsTileSelected(wand.get()));
    // Exactly one message is expected, so a refusal that stayed silent or reported twice would
    // fail.
    EXPECT_EQ(RecordingToasts::shown.size(), 1u);
    EXPECT_EQ(Count("Wand.activate"), 0);
}

TEST_F(SelectionTasksTest, ASelectedTileCanAlwaysBeToggledOff)
{
    auto wand = Usable("Wand", 0);
    SelectTileInBeltTask::Execute(wand.get(), &TheBelt(), true);
    // The buff comes after the first call, since it would have refused that selection. The second
    // call must let go of the tile without asking the rule, hence no toast.
    TheHero().ApplyBuff(std::make_shared<Forbidding>());
    SelectTileInBeltTask::Execute(wand.get(), &TheBelt(), true);

    EXPECT_FALSE(TheBelt().IsTileSelected(wand.get()));
    EXPECT_TRUE(RecordingToasts::shown.empty());
}

TEST_F(SelectionTasksTest, QuickTapsOnOneTileGiveASingleToggle)
{
    auto wand = Usable("Wand", 0);
    auto hold = std::make_shared<Task>();
    // The empty action never reports completion, so this task blocks the queue until the test
    // calls NotifyCompletion.
    hold->SetAction([](Task&) {});
    Tap(hold);
    Tap(std::make_shared<SelectTileInBeltTask>(wand, &TheBelt(), true));
    // Both taps are waiting when the hold ends. Two toggles would select and then deselect the
    // wand, so a selected wand with one activation shows that one of them had no effect.
    Tap(std::make_shared<SelectTileInBeltTask>(wand, &TheBelt(), true));
    hold->NotifyCompletion();

    EXPECT_TRUE(TheBelt().IsTileSelected(wand.get()));
    EXPECT_EQ(Count("Wand.activate"), 1);
    EXPECT_EQ(QueuedTasks(), 0);
}

TEST_F(SelectionTasksTest, BeltSelectionWaitsOutABoardSelection)
{
    auto wand = Usable("Wand", 0);
    auto hold = std::make_shared<Task>();
    hold->SetAction([](Task&) {});
    Tap(hold);
    TapOnBoard(guard);
    // Guard's selection is still queued behind the hold, and a belt selection asked for meanwhile
    // is dropped. It is not kept for later, so the same call is repeated after the release.
    SelectTileInBeltTask::Execute(wand.get(), &TheBelt(), true);
    EXPECT_FALSE(TheBelt().IsTileSelected(wand.get()));

    hold->NotifyCompletion();
    SelectTileInBeltTask::Execute(wand.get(), &TheBelt(), true);
    EXPECT_TRUE(TheBelt().IsTileSelected(wand.get()));
}

TEST_F(SelectionTasksTest, SelectingATargetingTileOutsideBattleDropsTheBoardSelection)
{
    auto potion = Place(MakeItem("Potion"), 0);
    TapOnBoard(potion);
    auto wand = Usable("Wand", 0);
    // The targeting effect is what makes this belt tile clear the board's selection; the battle is
    // never started in this test.
    wand->AddEffect(std::make_shared<TargetedEffect>());
    // Dropping it goes the same way as picking it up, and needs no valid target.
    SelectTileInBeltTask::Execute(wand.get(), &TheBelt(), false);

    EXPECT_EQ(TheBoard().SelectedTile, nullptr);
    EXPECT_EQ(Count("dungeon.unselected:Potion"), 1);
}

TEST_F(SelectionTasksTest, ValidTargetsAreHighlightedInCellOrderOutsideBattle)
{
    auto bat = Place(MakeMonster("Bat"), 5);
    auto rat = Place(MakeMonster("Rat"), 1);
    Place(MakeItem("Potion"), 0);
    // The tiles are passed out of order on purpose. Rat in cell 1 comes before Bat in cell 5, and
    // Potion is on the board but not in the list, so it is not highlighted.
    ShowValidTargetsTask::Execute({guard, bat, rat}, &TheBoard());
    EXPECT_EQ(RecordingSelectionViews::highlighted,
              (std::vector<std::string>{"Rat", "Bat", "Guard"}));

    // The first call's ids must go, or the check for an empty record during battle could not pass.
    RecordingSelectionViews::highlighted.clear();
    BeginBattle(*bat);
    ShowValidTargetsTask::Execute({guard, bat, rat}, &TheBoard());
    EXPECT_TRUE(RecordingSelectionViews::highlighted.empty());
}

TEST_F(SelectionTasksTest, DeselectionOfAnotherTileLeavesTheSelection)
{
    auto potion = Place(MakeItem("Potion"), 0);
    TapOnBoard(potion);
    // Naming a tile that is not the selected one changes nothing, while a null tile below stands
    // for whichever tile is selected.
    Tap(std::make_shared<DeselectSelectedTile>(guard, true));
    EXPECT_EQ(TheBoard().SelectedTile, potion.get());
    Tap(std::make_shared<DeselectSelectedTile>(nullptr, true));
    EXPECT_EQ(TheBoard().SelectedTile, nullptr);
    EXPECT_EQ(QueuedTasks(), 0);
}

} // namespace
} // namespace game::testing
