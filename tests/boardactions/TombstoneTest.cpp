#include "audio/Sounds.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "effects/items/minions/ReduceCostOfNextSummon.h"
#include "effects/items/minions/ReduceSummonCost.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Minion.h"
#include "model/SubDungeon.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tasks/DiscardItemFromBoardTask.h"
#include "tests/boardactions/BoardActionFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

class TombstoneTest : public BoardActionFixture
{
protected:
    void SetUp() override
    {
        BoardActionFixture::SetUp();
        PlaceNew("Potion", 6);
        PlaceNew("Potion", 7);
        PlaceNew("Ogre", 8);
    }
    void Take(const std::shared_ptr<Tile>& tile)
    {
        Timeline::Instance().QueueAction(std::make_shared<AddTileToBeltFromBoardTask>(tile, false));
        Settle();
    }
    int Skeletons() const
    {
        int count = 0;
        for (const auto& tile : CurrentRun::Dungeon()->Belt->SafeNonNullTiles())
        {
            count += tile->Id == "MinionSkeleton" ? 1 : 0;
        }
        return count;
    }
};

TEST_F(TombstoneTest, TakingOneCostsHealthAndSummonsASkeleton)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        int healthCost;
    };
    const std::vector<Case> cases{
        {"no reduction", [] {}, 3},
        {"a reducer in the belt",
         [this]
         {
             auto reducer = Carry(Make("Sword"), 3);
             reducer->AddEffect(std::make_shared<ReduceSummonCost>(1));
         },
         2},
        {"a one-time reduction of 2",
         [this]
         { TheHero().ApplyBuff(std::make_shared<ReduceCostOfNextSummon::ReduceCostBuff>(2)); },
         1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (int slot = 0; slot < Belt::SLOT_COUNT; ++slot)
        {
            TheBelt().SetTileAt(slot, nullptr);
        }
        TheHero().Hp->SetToMax();
        Dungeon().Gold = 0;
        views.sounds.clear();
        c.arrange();
        auto tombstone = PlaceNew("Tombstone", 4);

        Take(tombstone);

        EXPECT_EQ(TheHero().CurrentHp(), 20 - c.healthCost);
        EXPECT_EQ(Skeletons(), 1);
        EXPECT_EQ(TheBoard().IndexOfTile(tombstone.get()), -1);
        EXPECT_EQ(views.CountSound(Sounds::TOMBSTONE_USE), 1);
        EXPECT_EQ(Dungeon().Gold, 0);
    }
    // The one-time reduction went with its summon.
    EXPECT_FALSE(TheHero().HasBuff(ReduceCostOfNextSummon::ReduceCostBuff().Id));
}

TEST_F(TombstoneTest, ATombstoneOnTheBoardChargesNothingForOtherTiles)
{
    PlaceNew("Tombstone", 3);
    auto potion = PlaceNew("Potion", 4);
    Take(potion);
    EXPECT_EQ(TheBelt().TileAt(0), potion);
    EXPECT_EQ(TheHero().CurrentHp(), 20);
}

TEST_F(TombstoneTest, DiscardingOneBringsNoGold)
{
    auto tombstone = PlaceNew("Tombstone", 4);
    Dungeon().Gold = 0;
    Timeline::Instance().QueueAction(
        std::make_shared<DiscardItemFromBoardTask>(&TheBoard(), tombstone, nullptr, nullptr));
    Settle();
    EXPECT_EQ(TheBoard().IndexOfTile(tombstone.get()), -1);
    EXPECT_EQ(Dungeon().Gold, 0);
}

TEST_F(TombstoneTest, TheEndOfTheDungeonClearsEveryTombstoneWithoutARefill)
{
    DeckOf({"Sword", "Sword"});
    PlaceNew("Tombstone", 3);
    PlaceNew("Tombstone", 4);
    PlaceNew("Rat", 5);
    SubDungeon dungeon;
    Effect::NotifyDungeonComplete(&dungeon);
    Settle();
    EXPECT_EQ(BoardIds(), "- - - - - Rat Potion Potion Ogre");
    EXPECT_EQ(views.CountSound(Sounds::CURSE_REMOVE), 2);
    EXPECT_EQ(DeckIds(), "Sword Sword");
}

} // namespace
} // namespace game::testing
