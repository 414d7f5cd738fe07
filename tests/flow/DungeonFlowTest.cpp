/*
 * Plays dungeons through the flow world with fixed seeds and checks the state the run is left in:
 * board, deck, belt, gold, journey and completion count. A test starts a run, acts through the
 * moves of FlowWorld or the tile rules, and then reads the result through CurrentRun. Helper
 * functions choose tiles from the board in cell order, so the same seed leads to the same choices.
 * Tests that play several runs in one body uninstall and install the world between them, because
 * the fixture does so only around the whole test. Local subclasses of the map, narrator and run
 * modifier record calls or force decisions.
 */
#include "core/assets/loaders/MapAssets.h"
#include "model/DailyChallenge.h"
#include "model/GameMode.h"
#include "model/Reward.h"
#include "model/Seeds.h"
#include "presenters/CampaignMapScreen.h"
#include "presenters/JourneyMapScreen.h"
#include "presenters/NarratorStage.h"
#include "presenters/headless/HeadlessCampaignMapScreen.h"
#include "presenters/headless/HeadlessJourneyMapScreen.h"
#include "presenters/headless/HeadlessNarratorStage.h"
#include "rules/Numbers.h"
#include "tests/flow/DungeonFlowFixture.h"
#include "tests/support/Installed.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

using flow::FlowWorld;

int LivingMonsters(const std::vector<std::shared_ptr<Tile>>& tiles)
{
    int count = 0;
    for (const auto& tile : tiles)
    {
        // Hit points are checked as well as the type, so a slain monster that is still in the list
        // does not count.
        if (tile != nullptr && tile->AsMonster() != nullptr && tile->AsMonster()->CurrentHp() > 0)
        {
            ++count;
        }
    }
    return count;
}

class DungeonFlowTest : public DungeonFlowFixture
{
};

TEST_F(DungeonFlowTest, StartingARunDealsAFullBoardOfTheFirstDungeon)
{
    world.StartRun(1234);

    ASSERT_NE(CurrentRun::Dungeon(), nullptr);
    EXPECT_TRUE(Dungeon().AreInitialTasksCompleted);
    ASSERT_EQ(Dungeon().Board->Tiles.size(), 9u);
    EXPECT_TRUE(Dungeon().Board->GetEmptyIndices().empty());
    // Four rats and the ten cards of the warrior's deck, nine of them dealt.
    EXPECT_EQ(Dungeon().DungeonDeck.TotalCount() + 9, flow::RATS_PER_DUNGEON + 10);
    EXPECT_EQ(Dungeon().Hero->CurrentHp(), flow::HERO_HP);
    // An assert rather than an expect, because the loop below indexes nine dungeons and would read
    // past the end of a shorter journey. The reward count in the loop is asserted for the same
    // reason.
    ASSERT_EQ(Meta().CurrentJourney->Dungeons.size(), 9u);
    for (std::size_t tier = 0; tier < 9; ++tier)
    {
        const SubDungeon& dungeon = *Meta().CurrentJourney->Dungeons[tier];
        EXPECT_EQ(dungeon.Tier, static_cast<int>(tier));
        ASSERT_EQ(dungeon.Rewards.size(), 2u);
        EXPECT_EQ(dungeon.Rewards[0]->Id, LocationTreasure::ID);
        EXPECT_EQ(dungeon.Rewards[0]->IconPath, MapAssets::LocationTreasure) << "the chest";
        EXPECT_EQ(dungeon.Rewards[1]->Id, Academy::ID);
    }
}

TEST_F(DungeonFlowTest, ClearingADungeonEndsItOnceAndTheRunTravelsToTheNext)
{
    world.StartRun(99);
    // Read before the clear, so that the difference below holds only what finishing the dungeon
    // brought in.
    const int gemsBefore = Meta().Gems();

    FlowWorld::ClearDungeon();

    EXPECT_EQ(world.completions, 1);
    // Between dungeons the run holds no dungeon state, while its index already names the next
    // dungeon: after the first clear, entry 0 is completed and the index is 1.
    EXPECT_EQ(CurrentRun::Dungeon(), nullptr);
    EXPECT_EQ(Meta().DungeonsCompleted, 1);
    EXPECT_EQ(Meta().CurrentDungeonIndex, 1);
    EXPECT_TRUE(Meta().CurrentJourney->Dungeons[0]->IsCompleted);
    EXPECT_FALSE(Meta().CurrentJourney->Dungeons[1]->IsCompleted);
    ASSERT_NE(Meta().CurrentShopViewModel, nullptr);
    // The completion bonus plus one gem's worth per card left over.
    EXPECT_EQ(Meta().Gems() - gemsBefore,
              Numbers::Gems::GemsForDungeonCompletion() +
                  Numbers::Gems::GEM_PER_UNUSED_ITEM * Meta().DungeonCompleteUnusedItemCount);

    world.Travel();

    ASSERT_NE(CurrentRun::Dungeon(), nullptr);
    EXPECT_TRUE(Dungeon().Board->GetEmptyIndices().empty());
    // Counts the remaining tiles as a whole, since some rats may still lie in the deck. The full
    // number shows that the second dungeon has its own living rats.
    EXPECT_EQ(LivingMonsters(DungeonUtil::TotalRemainingTiles()), flow::RATS_PER_DUNGEON);
    // Travelling must not count as a completion; the number rises to 2 only with the next clear.
    EXPECT_EQ(world.completions, 1);

    FlowWorld::ClearDungeon();
    EXPECT_EQ(world.completions, 2);
    EXPECT_EQ(Meta().CurrentDungeonIndex, 2);
}

// What the campaign map showed, and whether a dungeon was already under way meanwhile.
class CampaignMapRecorder final : public HeadlessCampaignMapScreen
{
public:
    engine::Routine ShowNextDestination(int fromNode) override
    {
        // The suffix is added only if a dungeon already exists when the map is shown. The expected
        // journal has no suffix, so a dungeon that starts too early fails the comparison.
        journal.push_back("show from " + std::to_string(fromNode) +
                          (CurrentRun::Dungeon() != nullptr ? " in a dungeon" : ""));
        // The bare co_return makes this function a coroutine that ends without waiting, so the
        // recorder does not hold up the journey.
        co_return;
    }
    engine::Routine HideNextDestination() override
    {
        journal.push_back("hide");
        co_return;
    }

    std::vector<std::string> journal;
};

TEST_F(DungeonFlowTest, ACampaignTravelsOnItsMapBeforeTheNextDungeonStarts)
{
    Installed<CampaignMapScreen, CampaignMapRecorder> map;
    world.StartRun(99);
    // The mode is replaced on a run already in play, before the clear, so that both the clear and
    // the travel happen in a campaign.
    Meta().GameMode = std::make_unique<GameModeCampaign>();
    const int nodeBefore = Meta().CurrentMapNodeIndex;
    FlowWorld::ClearDungeon();

    world.Travel();

    // From node 0, for example, the journal must read "show from 0" and then "hide". Comparing the
    // whole vector also catches a second showing or a wrong order.
    EXPECT_EQ(map->journal,
              (std::vector<std::string>{"show from " + std::to_string(nodeBefore), "hide"}));
    EXPECT_EQ(Meta().CurrentMapNodeIndex, nodeBefore + 1);
    ASSERT_NE(CurrentRun::Dungeon(), nullptr) << "the dungeon starts once the map is done";
    EXPECT_EQ(Meta().CurrentDungeonIndex, 1);
    EXPECT_TRUE(Dungeon().Board->GetEmptyIndices().empty());
}

// One way of taking a tile off the board, with or without selecting it first. The function pointer
// accepts static members and free functions, but no lambda with captures.
struct RemovalCase
{
    const char* name;
    bool selectFirst;
    void (*remove)(const std::shared_ptr<Tile>& tile);
};

void RemoveThroughTheTileRule(const std::shared_ptr<Tile>& tile)
{
    TileUtil::RemoveTile(tile);
    // Lets the queued work run out, so that the caller sees the refilled board, as it does after
    // the removal task.
    FlowWorld::Settle();
}

TEST_F(DungeonFlowTest, ATileTakenOffTheBoardIsReplacedFromTheTopOfTheDeck)
{
    const RemovalCase cases[] = {
        {"the removal task", false, &FlowWorld::RemoveFromBoard},
        {"the removal task on the selected tile", true, &FlowWorld::RemoveFromBoard},
        {"the tile rule", false, &RemoveThroughTheTileRule},
        {"the tile rule on the selected tile", true, &RemoveThroughTheTileRule},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ExpectNothingWaiting();
        world.Uninstall();
        world.Install();
        world.StartRun(7);
        // The front card is the next one to be dealt. It has to be remembered now, because the
        // removal takes it out of the deck.
        const auto top = Dungeon().DungeonDeck.CardsReadOnly().front();
        // The nine cells are numbered row by row, three to a row, so 6, 3 and 0 form the left
        // column from bottom to top. Emptying 6 moves 3 to 6 and 0 to 3, and the new card lands in
        // 0.
        const auto bottomLeft = Dungeon().Board->Tiles[6];
        const auto above = Dungeon().Board->Tiles[3];
        const int deckBefore = Dungeon().DungeonDeck.TotalCount();
        if (c.selectFirst)
        {
            Timeline::Instance().QueueAction(
                std::make_shared<SelectTileOnBoardTask>(bottomLeft, Dungeon().Board.get()));
            // Without this check the case could pass with nothing selected, and would then test no
            // more than its twin without the selection.
            ASSERT_EQ(Dungeon().Board->SelectedTile, bottomLeft.get());
        }

        c.remove(bottomLeft);

        // The column settles one row down and the deck's top card lands in the freed top cell.
        EXPECT_EQ(Dungeon().Board->Tiles[6], above);
        EXPECT_EQ(Dungeon().Board->Tiles[0], top);
        EXPECT_EQ(Dungeon().DungeonDeck.TotalCount(), deckBefore - 1);
        EXPECT_EQ(Dungeon().Board->IndexOfTile(bottomLeft.get()), -1);
        // A selection left behind would point at a tile that is no longer on the board.
        EXPECT_EQ(Dungeon().Board->SelectedTile, nullptr);
    }
}

bool IsMonster(const Tile& tile)
{
    return tile.AsMonster() != nullptr;
}
bool IsItem(const Tile& tile)
{
    return tile.AsItem() != nullptr;
}
// Depends on the state of the belt as well as on the tile, so the answer for the same tile can
// change after a take or a discard.
bool IsTakeable(const Tile& tile)
{
    return IsItem(tile) && FlowWorld::CanTakeIntoFreeSlot(tile);
}

// The first tile on the board, in cell order, that the test keeps; none when there is none.
std::shared_ptr<Tile> FindOnBoard(const std::function<bool(const Tile&)>& keep)
{
    for (const auto& cell : CurrentRun::Dungeon()->Board->SafeNonNullTiles())
    {
        if (keep(*cell))
        {
            return cell;
        }
    }
    return nullptr;
}

// Searches like FindOnBoard but reports a test failure when nothing fits. ADD_FAILURE does not
// stop the test, so the caller still receives null and has to check it before dereferencing.
std::shared_ptr<Tile> FirstOnBoard(const std::function<bool(const Tile&)>& keep)
{
    auto tile = FindOnBoard(keep);
    if (tile == nullptr)
    {
        ADD_FAILURE() << "no such tile on the board";
    }
    return tile;
}

// Leaves out the free slot that IsTakeable asks for, because it chooses a tile to take while the
// belt is full.
bool IsAffordableItem(const Tile& tile)
{
    return IsItem(tile) && tile.CanAcquire();
}

// Takes what the belt has room and gold for and discards the rest until the belt is full; the
// monsters stay, so the dungeon stays open.
void FillBeltFromBoard()
{
    Belt& belt = *CurrentRun::Dungeon()->Belt;
    // The guard ends the loop after 20 passes. With no item on the board neither branch changes
    // anything, and the loop would otherwise never end; the caller checks afterwards that the belt
    // really is full.
    for (int guard = 0; guard < 20 && belt.FindFirstEmptySlot() >= 0; ++guard)
    {
        if (auto item = FindOnBoard(IsTakeable))
        {
            FlowWorld::Take(item);
        }
        else if (auto other = FindOnBoard(IsItem))
        {
            // A discard brings gold and deals another card, so a later pass may find something it
            // can take.
            FlowWorld::Discard(other);
        }
    }
}

// Clears the items off the board (monsters stay) until a tile of the id has been dealt.
std::shared_ptr<Tile> DealUntilOnBoard(const std::string& id)
{
    for (int guard = 0; guard < 20; ++guard)
    {
        // Looks before removing, so a tile that is already on the board is returned without using
        // up a card.
        if (auto found = FindOnBoard([&](const Tile& tile) { return tile.Id == id; }))
        {
            return found;
        }
        auto other = FindOnBoard(IsItem);
        // Only items are removed, so a board holding nothing but monsters cannot bring up new
        // cards and the search gives up early.
        if (other == nullptr)
        {
            break;
        }
        // Removed rather than discarded, because a discard pays gold and the test of a tile's
        // price needs the hero to have none at this point.
        FlowWorld::RemoveFromBoard(other);
    }
    ADD_FAILURE() << id << " was never dealt";
    return nullptr;
}

// A run save without what differs between two plays of the same run: the tiles' instance
// identities and the wall-clock play time.
std::string ReplayableSave()
{
    std::string json = CurrentRun::Instance().AsJson();
    // For example, "Guid": "ab12" becomes "Guid": "". Both patterns expect one space after the
    // colon; if the layout of the save changed, they would match nothing and two equal plays would
    // compare as different.
    json = std::regex_replace(json, std::regex("\"Guid\": \"[^\"]*\""), "\"Guid\": \"\"");
    return std::regex_replace(json, std::regex("\"ElapsedTicks\": -?[0-9]+"),
                              "\"ElapsedTicks\": 0");
}

// What a replay compares at each stop: the run save, and the board and deck in play.
std::vector<std::string> PlayScriptedRun(FlowWorld& world, std::int32_t seed, bool saveInDungeons)
{
    std::vector<std::string> stops;
    // There are three stops inside a dungeon and one between dungeons. Without saves in dungeons a
    // play yields 4 strings, three of board and deck and one save; with them it yields 7, as the
    // three inner stops add a save ahead of the board and deck.
    auto stop = [&](bool inDungeon)
    {
        if (!inDungeon || saveInDungeons)
        {
            stops.push_back(ReplayableSave());
        }
        if (inDungeon)
        {
            stops.push_back(DungeonFlowFixture::BoardIdsNow() + "|" +
                            DungeonFlowFixture::DeckIdsNow());
        }
    };
    world.StartRun(seed);
    stop(true);
    // Take off the middle cell, slay the first monster on the board, take the first item that
    // can be taken and discard the next one.
    FlowWorld::RemoveFromBoard(CurrentRun::Dungeon()->Board->Tiles[4]);
    FlowWorld::Slay(FirstOnBoard(IsMonster));
    FlowWorld::Take(FirstOnBoard(IsTakeable));
    FlowWorld::Discard(FirstOnBoard(IsItem));
    stop(true);
    FlowWorld::ClearDungeon();
    // No dungeon is in play here, so the stop takes only the run save; reading the board would go
    // through a null dungeon.
    stop(false);
    world.Travel();
    stop(true);
    // Checked before the world is taken down, so that a task left over from this play is reported
    // here and not carried into the next one.
    DungeonFlowFixture::ExpectNothingWaiting();
    world.Uninstall();
    world.Install();
    return stops;
}

TEST_F(DungeonFlowTest, TheSameSeedAndInputsReplayTheSameRunSaveBoardAndDeck)
{
    const auto first = PlayScriptedRun(world, 424242, false);
    const auto again = PlayScriptedRun(world, 424242, false);
    const auto other = PlayScriptedRun(world, 515151, false);

    // The lengths must agree before the loop, which uses the index of one vector to read the
    // other.
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(first[i], again[i]);
    }
    // A play with another seed must differ in at least one stop. This shows that the snapshots
    // depend on the seed and that the equality above means something.
    EXPECT_NE(first, other);
}

TEST_F(DungeonFlowTest, ARunSavedInsideADungeonReplaysToTheSameSave)
{
    // The saves taken inside the dungeons are compared here too, so state that shows neither on
    // the board nor in the deck must also replay.
    const auto first = PlayScriptedRun(world, 77, true);
    const auto again = PlayScriptedRun(world, 77, true);

    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(first[i], again[i]);
    }
}

TEST_F(DungeonFlowTest, AMonsterOnItsWayBackIntoTheDeckKeepsTheDungeonOpen)
{
    world.StartRun(5);
    // Leave one rat on the board and none anywhere else.
    std::shared_ptr<Tile> lastRat;
    for (const auto& tile : DungeonUtil::TotalRemainingTiles())
    {
        if (tile->AsMonster() != nullptr)
        {
            // Only a rat on the board can be kept. A monster met in the deck before that is
            // brought to zero like the rest, and so are further rats on the board once one has
            // been chosen.
            if (lastRat == nullptr && Dungeon().Board->IndexOfTile(tile.get()) >= 0)
            {
                lastRat = tile;
            }
            else
            {
                // Written directly instead of through FlowWorld::Slay, so that these rats count as
                // dead without a slaying move being played.
                tile->AsMonster()->Hp->SetCurrent(0);
            }
        }
    }
    ASSERT_NE(lastRat, nullptr);

    // This is the last living monster. If the dungeon were judged by living monsters on the board
    // and in the deck while the rat is between the two, it would seem to be cleared.
    TileUtil::RemoveFromBoardAndPutBackIntoDeckWithAnimation(lastRat);
    FlowWorld::Settle();

    // The rat went back into the deck and was dealt again; the dungeon never ended.
    EXPECT_EQ(world.completions, 0);
    ASSERT_NE(CurrentRun::Dungeon(), nullptr);
    EXPECT_EQ(LivingMonsters(DungeonUtil::TotalRemainingTiles()), 1);
    EXPECT_FALSE(DungeonUtil::IsCurrentDungeonCompleted());
}

TEST_F(DungeonFlowTest, AHeroAtNoHitPointsNeverEndsTheDungeon)
{
    world.StartRun(11);
    // Set before the clear, so that the monsters fall as in a won dungeon and the hero's hit
    // points alone make the difference between 1 completion and 0.
    Dungeon().Hero->Hp->SetCurrent(0);

    FlowWorld::ClearDungeon();

    EXPECT_EQ(world.completions, 0);
    EXPECT_NE(CurrentRun::Dungeon(), nullptr);
}

TEST_F(DungeonFlowTest, AGivenSeedNearTheTopOfTheRangeWrapsWhenTheDungeonIndexIsAdded)
{
    world.StartRun(3);
    // Fetched before the index is changed below, so it is still the dungeon the run started with.
    // Only the seed calculation sees index 4.
    SubDungeon& subDungeon = *Meta().CurrentDungeon();
    Meta().Seed = INT32_MAX;
    Meta().CurrentDungeonIndex = 4;

    const Deck<Tile> deck = SetupDungeonDeckTask::BuildPlainDeck(subDungeon, Meta().HeroDeck);

    engine::Random expected(Seeds::Add({INT32_MAX, 4}));
    // Worked through: INT32_MAX + 1 wraps to INT32_MIN, and the remaining 3 give INT32_MIN + 3,
    // which is -2147483645. A plain signed addition would be undefined behaviour here, so the sum
    // has to go through Seeds::Add.
    EXPECT_EQ(Seeds::Add({INT32_MAX, 4}), INT32_MIN + 3);
    // One shuffle of the deck's cards is all the builder draws.
    for (int n = deck.TotalCount(); n > 1; --n)
    {
        // A shuffle of n cards draws once for each size from n down to 2. A deck of 14 cards, for
        // example, takes 13 draws, from Next(14) to Next(2).
        expected.Next(n);
    }
    // If both generators give the same next number, the builder has seeded the run's generator
    // with the wrapped sum and drawn as often as one shuffle does. An extra draw in the builder
    // would break this.
    EXPECT_EQ(Meta().Rng.Next(), expected.Next());
}

TEST_F(DungeonFlowTest, PressingContinueOnTheMapTwiceStartsTheDungeonOnce)
{
    class TwiceMap final : public HeadlessJourneyMapScreen
    {
    public:
        void Show(Journey&, int, const std::function<void()>& continueAction) override
        {
            // Both presses come before Show returns, so the second one arrives while the map is
            // still handling the first.
            continueAction();
            continueAction();
        }
    };
    class CountingNarrator final : public HeadlessNarratorStage
    {
    public:
        explicit CountingNarrator(int* count) : _count(count) {}
        void PresentBoard(const std::function<void()>& presented) override
        {
            // Counts the presentation and then reports it as done at once, so that whatever waits
            // for the callback can go on.
            ++*_count;
            presented();
        }

    private:
        int* _count;
    };
    // Kept in the test and reached through a pointer, because the narrator itself is moved into
    // its slot.
    int presentations = 0;
    JourneyMapScreen::Slot::Install(std::make_unique<TwiceMap>());
    NarratorStage::Slot::Install(std::make_unique<CountingNarrator>(&presentations));

    world.StartRun(21);

    EXPECT_EQ(presentations, 1);
    EXPECT_TRUE(Dungeon().Board->GetEmptyIndices().empty());
}

struct FullBeltCase
{
    const char* name;
    // The slot given up on the replace screen, or -1 to cancel.
    int slotGivenUp;
};

TEST_F(DungeonFlowTest, ATakeIntoAFullBeltGivesUpTheChosenItemOrChangesNothing)
{
    const FullBeltCase cases[] = {
        {"giving up the first slot", 0},
        {"giving up the last slot", Belt::SLOT_COUNT - 1},
        {"cancelling", -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ExpectNothingWaiting();
        world.Uninstall();
        world.Install();
        world.StartRun(31);
        FillBeltFromBoard();
        Belt& belt = *Dungeon().Belt;
        // The replace screen matters only when no slot is free; with a gap in the belt the take
        // would test something else.
        ASSERT_EQ(belt.FindFirstEmptySlot(), -1);
        // A copy of the slots, not a reference, since belt refers to the live belt that the take
        // is about to change.
        const auto before = belt.Tiles;
        const auto incoming = FirstOnBoard(IsAffordableItem);
        ASSERT_NE(incoming, nullptr);
        const int cell = Dungeon().Board->IndexOfTile(incoming.get());
        const int taken = Meta().TilesAcquired;
        const int gold = Dungeon().Gold;
        // The answer is set ahead of the take, because the replace screen asks for it while the
        // take is being played.
        world.replaceSlot = c.slotGivenUp;

        FlowWorld::Take(incoming);

        EXPECT_EQ(world.replaceScreen->shown, 1);
        EXPECT_EQ(world.replaceScreen->lastIncoming, incoming->Id);
        EXPECT_TRUE(Dungeon().Board->GetEmptyIndices().empty());
        // A cancel must leave belt, cell, gold, count and selection as they were. The case ends
        // here because the checks below use slotGivenUp as an index, and -1 would turn into a huge
        // one.
        if (c.slotGivenUp < 0)
        {
            EXPECT_EQ(belt.Tiles, before);
            EXPECT_EQ(Dungeon().Board->IndexOfTile(incoming.get()), cell);
            EXPECT_EQ(Meta().TilesAcquired, taken);
            EXPECT_EQ(Dungeon().Gold, gold);
            EXPECT_EQ(Dungeon().Board->SelectedTile, nullptr);
            continue;
        }
        const auto givenUp = before[static_cast<std::size_t>(c.slotGivenUp)];
        for (int slot = 0; slot < Belt::SLOT_COUNT; ++slot)
        {
            SCOPED_TRACE(slot);
            // When slot 0 is given up, slot 0 holds the incoming tile and the others keep theirs,
            // so the belt does not shift to close a gap.
            EXPECT_EQ(belt.TileAt(slot),
                      slot == c.slotGivenUp ? incoming : before[static_cast<std::size_t>(slot)]);
        }
        EXPECT_EQ(Dungeon().Board->IndexOfTile(incoming.get()), -1);
        // The item given up leaves the belt for good and does not go back to the cell that the
        // incoming tile has freed.
        EXPECT_EQ(Dungeon().Board->IndexOfTile(givenUp.get()), -1);
        EXPECT_EQ(Meta().TilesAcquired, taken + 1);
    }
}

TEST_F(DungeonFlowTest, ADiscardBringsGoldAndHealthAndDealsTheNextCardIntoItsColumn)
{
    world.StartRun(8);
    constexpr int WOUNDS = 5;
    // The wounds leave room for healing, since at full hit points a gain held to the maximum would
    // not show.
    Dungeon().Hero->Hp->SetCurrent(flow::HERO_HP - WOUNDS);
    const auto item = FirstOnBoard(IsItem);
    const auto top = Dungeon().DungeonDeck.CardsReadOnly().front();
    const int deckBefore = Dungeon().DungeonDeck.TotalCount();
    const int goldBefore = Dungeon().Gold;

    FlowWorld::Discard(item);

    EXPECT_EQ(Dungeon().Gold, goldBefore + Numbers::Hero::BASE_COINS_FROM_DISCARD);
    EXPECT_EQ(Dungeon().Hero->CurrentHp(),
              flow::HERO_HP - WOUNDS + Numbers::Hero::BASE_HP_FROM_DISCARD);
    EXPECT_EQ(Dungeon().Board->IndexOfTile(item.get()), -1);
    // The cell is left open, because the new card lands in the column of the discarded item, and
    // that depends on the deal.
    EXPECT_GE(Dungeon().Board->IndexOfTile(top.get()), 0);
    EXPECT_EQ(Dungeon().DungeonDeck.TotalCount(), deckBefore - 1);
    EXPECT_TRUE(Dungeon().Board->GetEmptyIndices().empty());
    // Slot 0 is still free, so the item was discarded without passing into the belt.
    EXPECT_EQ(Dungeon().Belt->FindFirstEmptySlot(), 0);
}

TEST_F(DungeonFlowTest, ATileWithAPriceIsTakenOnlyOnceADiscardHasPaidForIt)
{
    world.StartRun(13);
    const auto sword = DealUntilOnBoard("ShortSword");
    ASSERT_NE(sword, nullptr);
    // The refusal below depends on the hero having no gold, so the test stops if dealing the sword
    // has earned any.
    ASSERT_EQ(Dungeon().Gold, 0);

    FlowWorld::Take(sword);

    // A refused take changes nothing: the sword stays on the board, the belt stays empty and the
    // tile is not counted as acquired.
    EXPECT_GE(Dungeon().Board->IndexOfTile(sword.get()), 0);
    EXPECT_EQ(Dungeon().Belt->FindFirstEmptySlot(), 0);
    EXPECT_EQ(Meta().TilesAcquired, 0);

    FlowWorld::Discard(
        FirstOnBoard([&](const Tile& tile) { return IsItem(tile) && &tile != sword.get(); }));
    // One discard pays exactly the price of the sword, which is why the gold is back at 0 after
    // the take.
    ASSERT_EQ(Dungeon().Gold, flow::SWORD_COST);
    FlowWorld::Take(sword);

    EXPECT_EQ(Dungeon().Belt->TileAt(0), sword);
    EXPECT_EQ(Dungeon().Board->IndexOfTile(sword.get()), -1);
    EXPECT_EQ(Dungeon().Gold, 0);
    EXPECT_EQ(Meta().TilesAcquired, 1);
}

TEST_F(DungeonFlowTest, ClearingTheLastDungeonOfTheJourneyEndsTheRunInVictory)
{
    world.StartRun(3);
    const int journeyLength = static_cast<int>(Meta().CurrentJourney->Dungeons.size());
    for (int dungeon = 0; dungeon < journeyLength; ++dungeon)
    {
        SCOPED_TRACE(dungeon);
        ASSERT_NE(CurrentRun::Dungeon(), nullptr);
        FlowWorld::ClearDungeon();
        ASSERT_EQ(CurrentRun::Dungeon(), nullptr);
        // There is nowhere to travel after the last clear. A journey of 9 dungeons, for example,
        // has 9 clears but only 8 travels.
        if (dungeon + 1 < journeyLength)
        {
            world.Travel();
        }
    }

    EXPECT_EQ(world.completions, journeyLength);
    EXPECT_EQ(Meta().DungeonsCompleted, journeyLength);
    EXPECT_TRUE(Meta().IsVictory);
    EXPECT_TRUE(Meta().HasEnded);
}

// A run modifier that answers whether the dungeon is over and notes each dungeon it hears end.
class JudgingModifier final : public DailyChallenge
{
public:
    JudgingModifier(bool isOver, std::vector<std::string>* heard) : _heard(heard)
    {
        // The lambda holds its own copy of isOver, so the answer stays the same for the life of
        // the modifier and does not depend on the constructor's parameter.
        IsDungeonFinishedOverrideFunction = [isOver] { return isOver; };
    }
    void AfterDungeonCompleted(SubDungeon& dungeon, int dungeonIndex) override
    {
        // Joins id and index, so a first dungeon called "cave" would be noted as "cave@0". A
        // second call would add a second entry and show up in the comparison.
        _heard->push_back(dungeon.Id + "@" + std::to_string(dungeonIndex));
    }

private:
    std::vector<std::string>* _heard;
};

struct ModifierCase
{
    const char* name;
    bool isOver;
    // What the player does once the modifier is in place.
    std::function<void()> play;
    // Either 0 or 1: the test takes 1 to mean that the dungeon has ended and 0 that it is still
    // open.
    int completions;
};

TEST_F(DungeonFlowTest, ARunModifierDecidesWhenADungeonIsOverButNotWhileATileGoesBack)
{
    const ModifierCase cases[] = {
        {"never over, even with every monster slain", false, [] { FlowWorld::ClearDungeon(); }, 0},
        {"over at the first tile taken off", true,
         [] { FlowWorld::RemoveFromBoard(FirstOnBoard(IsItem)); }, 1},
        {"over, but a monster is on its way back into the deck", true,
         []
         {
             TileUtil::RemoveFromBoardAndPutBackIntoDeckWithAnimation(FirstOnBoard(IsMonster));
             FlowWorld::Settle();
         },
         0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ExpectNothingWaiting();
        world.Uninstall();
        world.Install();
        // The count belongs to the world object, which is shared by the three cases, so it starts
        // again from 0 for each.
        world.completions = 0;
        world.StartRun(17);
        std::vector<std::string> heard;
        // Put in place after StartRun, so the modifier judges the moves of the case and not the
        // start of the run.
        Meta().CustomModifiers = std::make_unique<JudgingModifier>(c.isOver, &heard);
        // Copied before the moves, because finishing the dungeon advances the run to the next one
        // and CurrentDungeon would then name another.
        const std::string dungeonId = Meta().CurrentDungeon()->Id;

        c.play();

        EXPECT_EQ(world.completions, c.completions);
        EXPECT_EQ(CurrentRun::Dungeon() == nullptr, c.completions == 1);
        // The index heard is that of the finished dungeon, 0, although the run may already point
        // at the next one.
        EXPECT_EQ(heard, c.completions == 1 ? std::vector<std::string>{dungeonId + "@0"}
                                            : std::vector<std::string>{});
    }
}

} // namespace
} // namespace game::testing
