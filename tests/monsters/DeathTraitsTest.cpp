#include "content/CardPools.h"
#include "model/Ability.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/DungeonState.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "rules/Numbers.h"
#include "tests/monsters/MonsterFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

class DeathTraitsTest : public MonsterFixture
{
protected:
    void SetUp() override
    {
        MonsterFixture::SetUp();
        // Keeps the dungeon going after the monster under test falls.
        Place("Skeleton", 0);
    }

    int BeltCount(const std::string& id)
    {
        const auto tiles = TheBelt().SafeNonNullTiles();
        return static_cast<int>(std::count_if(tiles.begin(), tiles.end(),
                                              [&](const auto& tile) { return tile->Id == id; }));
    }
};

struct BucketheadCase
{
    const char* name;
    int lockedSlots;
    int expectedStupidity;
};

class BucketheadTest : public DeathTraitsTest, public ::testing::WithParamInterface<BucketheadCase>
{
};

TEST_P(BucketheadTest, LeavesOneStupidityInTheBeltUnlessNoSlotCanTakeIt)
{
    const BucketheadCase& c = GetParam();
    for (int slot = 0; slot < c.lockedSlots; ++slot)
    {
        auto locked = MakeTile<Ability>("Locked" + std::to_string(slot));
        locked->IsReplaceable = false;
        Carry(locked, slot);
    }
    auto buckethead = Place("GobloidKnucklehead", 4);
    Kill(*buckethead);
    EXPECT_EQ(BeltCount("Stupidity"), c.expectedStupidity);
}

INSTANTIATE_TEST_SUITE_P(Belts, BucketheadTest,
                         ::testing::Values(BucketheadCase{"EmptyBelt", 0, 1},
                                           BucketheadCase{"OneSlotLeft", 3, 1},
                                           BucketheadCase{"AllLocked", 4, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeathTraitsTest, OnlyTheBucketheadsOwnDeathLeavesStupidity)
{
    Place("GobloidKnucklehead", 4);
    auto gobloid = Place("Gobloid", 5);
    Kill(*gobloid);
    EXPECT_EQ(BeltCount("Stupidity"), 0);
}

TEST_F(DeathTraitsTest, AScalywagLeavesALockboxShuffledBelowTheTopOfTheDeck)
{
    // The first card refills the scalywag's column before the lockbox comes.
    Dungeon().DungeonDeck.AddCard(MakeTile<Item>("Refill"));
    auto top = MakeTile<Item>("Top");
    Dungeon().DungeonDeck.AddCard(top);
    Dungeon().DungeonDeck.AddCard(MakeTile<Item>("Last"));
    auto scalywag = Place("PirateGirl", 4);
    Kill(*scalywag);

    const auto& cards = Dungeon().DungeonDeck.CardsReadOnly();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards.front(), top);
    EXPECT_EQ(std::count_if(cards.begin(), cards.end(),
                            [](const auto& card) { return card->Id == "PirateLockbox"; }),
              1);
}

TEST_F(DeathTraitsTest, AScalywagLeavesNothingOnceTheDungeonIsComplete)
{
    TheBoard().Tiles[0] = nullptr;
    auto scalywag = Place("PirateGirl", 4);
    Kill(*scalywag);
    EXPECT_TRUE(Dungeon().DungeonDeck.CardsReadOnly().empty());
}

class TrashGolemTest : public DeathTraitsTest
{
protected:
    void SetUp() override
    {
        DeathTraitsTest::SetUp();
        CardPools::LoadFromText("TileId,HeroClass,UnlockLevel,Rarity\nJunk,warrior,0,0\n");
    }
    void TearDown() override
    {
        CardPools::LoadFromText({});
        DeathTraitsTest::TearDown();
    }

    int JunkInTheDungeon()
    {
        int junk = 0;
        for (const auto& card : Dungeon().DungeonDeck.CardsReadOnly())
        {
            junk += card->Id == "Junk" ? 1 : 0;
        }
        for (const auto& tile : TheBoard().SafeNonNullTiles())
        {
            junk += tile->Id == "Junk" ? 1 : 0;
        }
        return junk;
    }
};

TEST_F(TrashGolemTest, LeavesTwoCardsOfTheHerosPoolBehind)
{
    auto golem = Place("TrashGolem", 4);
    Kill(*golem);
    EXPECT_EQ(JunkInTheDungeon(), 2);
}

TEST_F(TrashGolemTest, LeavesNothingOnceTheDungeonIsComplete)
{
    TheBoard().Tiles[0] = nullptr;
    auto golem = Place("TrashGolem", 4);
    Kill(*golem);
    EXPECT_EQ(JunkInTheDungeon(), 0);
}

struct GoldCase
{
    const char* id;
    int expectedGold;
};

class KillGoldTest : public DeathTraitsTest, public ::testing::WithParamInterface<GoldCase>
{
};

TEST_P(KillGoldTest, PaysTheGoldOfTheKill)
{
    auto monster = Place(GetParam().id, 4);
    const int before = Dungeon().Gold;
    Kill(*monster);
    EXPECT_EQ(Dungeon().Gold - before, GetParam().expectedGold);
}

INSTANTIATE_TEST_SUITE_P(
    Monsters, KillGoldTest,
    ::testing::Values(GoldCase{"Gobloid", Numbers::MonsterNumbers::COINS_PER_MONSTER},
                      GoldCase{"TrashGolem", Numbers::MonsterNumbers::COINS_PER_MONSTER + 1}),
    [](const auto& info) { return std::string(info.param.id); });

} // namespace
} // namespace game::testing
