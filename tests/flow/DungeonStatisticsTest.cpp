#include "effects/abilities/GlobalStatListener.h"
#include "model/Buff.h"
#include "model/buffs/Frozen.h"
#include "model/buffs/Poison.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/DungeonUtil.h"
#include "tasks/ApplyBuffTask.h"
#include "tasks/DealDamageTask.h"
#include "tasks/HealTask.h"
#include "tests/flow/DungeonFlowFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

using flow::FlowWorld;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DungeonStatisticsTest : public DungeonFlowFixture
{
protected:
    void SetUp() override
    {
        DungeonFlowFixture::SetUp();
        _previousProfile = Storage::Instance().ActiveSave;
        Storage::Instance().ActiveSave = profile;
    }
    void TearDown() override
    {
        Storage::Instance().ActiveSave = _previousProfile;
        DungeonFlowFixture::TearDown();
    }

    GlobalStatListener& Stats()
    {
        GlobalStatListener* listener = DungeonUtil::GlobalStatListener(&GlobalProvider::Provider());
        EXPECT_NE(listener, nullptr);
        static GlobalStatListener none;
        return listener != nullptr ? *listener : none;
    }
    std::shared_ptr<Tile> FirstOnBoard(bool wantMonster)
    {
        for (const auto& cell : Dungeon().Board->Tiles)
        {
            if (cell != nullptr && (cell->AsMonster() != nullptr) == wantMonster)
            {
                return cell;
            }
        }
        return nullptr;
    }
    static std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<Tile>>& tiles)
    {
        std::vector<std::string> ids;
        for (const auto& tile : tiles)
        {
            ids.push_back(tile->Id);
        }
        return ids;
    }

    std::shared_ptr<SaveData> profile = std::make_shared<SaveData>();

private:
    std::shared_ptr<SaveData> _previousProfile;
};

TEST_F(DungeonStatisticsTest, TheDungeonCountsTheHealthLostAndHealingNeverLowersIt)
{
    world.StartRun(5);
    Hero& hero = *Dungeon().Hero;

    DealDamageTask::Execute(&hero, nullptr, 3, true, DamageType::Physical, true);
    DealDamageTask::Execute(&hero, nullptr, 4, true, DamageType::Physical, true);
    HealTask::Execute(&hero, 5, nullptr, "");

    EXPECT_EQ(Stats().HealthLost, 7);
}

TEST_F(DungeonStatisticsTest, DiscardsAndTakesAreKeptInTheOrderTheyHappened)
{
    world.StartRun(5);
    const auto first = FirstOnBoard(false);
    ASSERT_NE(first, nullptr);
    FlowWorld::Discard(first);
    const auto second = FirstOnBoard(false);
    ASSERT_NE(second, nullptr);
    FlowWorld::Discard(second);
    const auto taken = FirstOnBoard(false);
    ASSERT_NE(taken, nullptr);
    ASSERT_TRUE(FlowWorld::CanTakeIntoFreeSlot(*taken));
    FlowWorld::Take(taken);

    EXPECT_EQ(Stats().TilesDiscarded, 2);
    ASSERT_EQ(Stats().DiscardedTileList.size(), 2u);
    EXPECT_EQ(Stats().DiscardedTileList[0], first);
    EXPECT_EQ(Stats().DiscardedTileList[1], second);
    ASSERT_EQ(Stats().AcquiredTileList.size(), 1u);
    EXPECT_EQ(Stats().AcquiredTileList[0], taken);
}

// A tile told of after its last holder let go of it (used up as the event is told) is still
// counted and kept in the lists, as a copy of its kind under its Guid.
TEST_F(DungeonStatisticsTest, ATileNoLongerHeldIsStillRecorded)
{
    world.StartRun(5);
    const auto shown = FirstOnBoard(false);
    ASSERT_NE(shown, nullptr);
    auto loose = std::make_unique<Tile>();
    loose->Id = shown->Id;
    loose->Guid = "loose";
    loose->Provider = shown->Provider;

    Stats().OnTileDiscarded(loose.get());
    Stats().TileAcquiredAction(loose.get());

    EXPECT_EQ(Stats().TilesDiscarded, 1);
    for (const auto* list : {&Stats().DiscardedTileList, &Stats().AcquiredTileList})
    {
        ASSERT_EQ(list->size(), 1u);
        EXPECT_EQ(list->front()->Id, shown->Id);
        EXPECT_EQ(list->front()->Guid, "loose");
    }
}

TEST_F(DungeonStatisticsTest, EveryBuffOnAMonsterIsRecordedUnderItsIdWithRepeats)
{
    world.StartRun(5);
    const auto rat = FirstOnBoard(true);
    ASSERT_NE(rat, nullptr);
    Monster& monster = *rat->AsMonster();

    ApplyBuffTask::Execute(&monster, std::make_shared<Poison>(0));
    ApplyBuffTask::Execute(&monster, std::make_shared<Poison>(0));

    EXPECT_THAT(Stats().BuffAppliedToMonsters("Poison"), ElementsAre(rat->Guid, rat->Guid));
    EXPECT_THAT(Stats().BuffAppliedToMonsters("Frozen"), IsEmpty());
}

TEST_F(DungeonStatisticsTest, ACompletedDungeonAddsItsLeftoverGoldToTheRunAndADeathAddsNothing)
{
    world.StartRun(5);
    int goldAtTheEnd = -1;
    auto watcher = std::make_shared<Effect>();
    watcher->OnDungeonCompletedAction = [&goldAtTheEnd](SubDungeon*)
    { goldAtTheEnd = CurrentRun::Dungeon()->Gold; };
    Meta().AddGlobalEffect(watcher);
    Dungeon().Gold = 6;

    FlowWorld::ClearDungeon();

    ASSERT_GE(goldAtTheEnd, 6);
    EXPECT_EQ(Meta().totalLeftoverGold, goldAtTheEnd);

    world.Travel();
    const int before = Meta().totalLeftoverGold;
    Dungeon().Gold = 9;
    Dungeon().Hero->Hp->SetCurrent(0);
    FlowWorld::ClearDungeon();
    EXPECT_EQ(Meta().totalLeftoverGold, before);
}

TEST_F(DungeonStatisticsTest, TheEncyclopediaMarksTilesDealtOrTakenButNotThoseLeftInTheDeck)
{
    world.StartRun(5);
    for (const auto& cell : Dungeon().Board->Tiles)
    {
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(profile->EncyclopediaSeenCards[cell->Id]) << cell->Id;
    }
    // Tiles that never reached the board stay unseen.
    for (const auto& card : Dungeon().DungeonDeck.Cards())
    {
        bool isOnBoard = false;
        for (const auto& cell : Dungeon().Board->Tiles)
        {
            isOnBoard = isOnBoard || cell->Id == card->Id;
        }
        if (!isOnBoard)
        {
            EXPECT_EQ(profile->EncyclopediaSeenCards.count(card->Id), 0u) << card->Id;
        }
    }

    const auto taken = FirstOnBoard(false);
    ASSERT_NE(taken, nullptr);
    profile->EncyclopediaSeenCards.clear();
    FlowWorld::Take(taken);
    EXPECT_TRUE(profile->EncyclopediaSeenCards[taken->Id]);
}

} // namespace
} // namespace game::testing
