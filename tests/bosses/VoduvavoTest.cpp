#include "audio/LoopingSoundManager.h"
#include "audio/Sounds.h"
#include "content/TileFactory.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "effects/abilities/bosses/Megaton.h"
#include "effects/items/belt/PutTileInHand.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/buffs/Stunned.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tasks/RemoveTileInBeltTask.h"
#include "tests/bosses/BossFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

using testing::MakeTile;

class VoduvavoTest : public testing::BossFixture
{
protected:
    void SetUp() override
    {
        BossFixture::SetUp();
        TheHero().Attack = std::make_unique<Stat>(1);
        TheHero().Hp = std::make_unique<Stat>(100);
        // A monster still to come keeps the dungeon open.
        Dungeon().DungeonDeck.AddCard(AddMonster("Straggler", 5, 1, -1));
        giver = Place(MakeTile("Giver"), 0);
    }

    int DoomsHeld()
    {
        const auto tiles = TheBelt().SafeNonNullTiles();
        return static_cast<int>(std::count_if(tiles.begin(), tiles.end(),
                                              [](const auto& tile) { return tile->Id == "Doom"; }));
    }

    void HandDoom()
    {
        auto handOver = std::make_shared<PutTileInHand>(std::string("Doom"));
        handOver->SetTile(giver.get());
        handOver->Apply();
        Settle();
    }

    std::shared_ptr<Tile> giver;
};

TEST_F(VoduvavoTest, EachRitualExchangeHandsOneDoomToTheBeltAndTheOthersNone)
{
    auto voduvavo = AddBoss("Voduvavo", 4);
    EnterBattle(*voduvavo);
    // Doom!, Doom!, Starwreath, Shadowstorm, Recharge, then Doom! again.
    const int expectedDooms[] = {1, 2, 2, 3, 3};
    for (const int expected : expectedDooms)
    {
        SCOPED_TRACE(expected);
        const int heroHp = TheHero().CurrentHp();
        Fight(*voduvavo);
        EXPECT_LT(TheHero().CurrentHp(), heroHp + 1) << "the exchange was played";
        EXPECT_EQ(DoomsHeld(), expected);
    }
}

TEST_F(VoduvavoTest, NoDoomComesWhenTheVoduvavoCannotStrikeOrTheBeltCannotTakeIt)
{
    struct Case
    {
        const char* name;
        bool isStunned;
        bool isBeltLocked;
    };
    const Case cases[] = {{"stunned", true, false}, {"four tiles that stay", false, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (int slot = 0; slot < 4; ++slot)
        {
            TheBelt().SetTileAt(slot, nullptr);
            if (c.isBeltLocked)
            {
                auto keeper = Carry(MakeTile("Keeper"), slot);
                keeper->Guid = "keeper-" + std::to_string(slot);
                keeper->IsReplaceable = false;
            }
        }
        auto voduvavo = AddBoss("Voduvavo", 4);
        EnterBattle(*voduvavo);
        if (c.isStunned)
        {
            voduvavo->ApplyBuff(std::make_shared<Stunned>());
        }
        Fight(*voduvavo);
        EXPECT_EQ(DoomsHeld(), 0);
        EXPECT_EQ(voduvavo->AttackIndex, 1) << "the ritual attack was the one used";
        LeaveBattle();
        TheBoard().Tiles[4] = nullptr;
    }
}

TEST_F(VoduvavoTest, TheFourthDoomBlowsTheBoardApartAndKillsTheHero)
{
    TheHero().Hp = std::make_unique<Stat>(30);
    for (int i = 0; i < 3; ++i)
    {
        HandDoom();
    }
    ASSERT_EQ(DoomsHeld(), 3);
    EXPECT_EQ(views.CountSound(Sounds::VODUVAVO_SFX_ATK_DOOM_FULL), 0);
    EXPECT_GT(TheHero().CurrentHp(), 0);
    HandDoom();
    EXPECT_EQ(views.CountSound(Sounds::VODUVAVO_SFX_ATK_DOOM_FULL), 15);
    ASSERT_EQ(views.shakes.size(), 1u);
    EXPECT_FLOAT_EQ(views.shakes[0], 5.0f);
    EXPECT_EQ(TheHero().CurrentHp(), 0);
}

TEST_F(VoduvavoTest, TheDoomCountStopsSoundingOnceItsTileLeavesTheBelt)
{
    HandDoom();
    const engine::EventInstance counter =
        LoopingSoundManager::Instance().Registered(Sounds::DOOM_COUNTER);
    ASSERT_TRUE(Audio().IsValid(counter));
    EXPECT_EQ(Audio().GetParameter(counter, "doomCounter"), 1.0f);
    Timeline::Instance().QueueAction(
        std::make_shared<RemoveTileInBeltTask>(&TheBelt(), TheBelt().TileAt(0).get()));
    Settle();
    EXPECT_FALSE(Audio().IsValid(counter)) << "stopped and released with its tile";
}

TEST_F(VoduvavoTest, TheDungeonStartShufflesSixMegatonsBelowTheTopCard)
{
    Dungeon().DungeonDeck.Empty();
    auto top = MakeTile("TopCard");
    Dungeon().DungeonDeck.AddCard(top);
    Dungeon().DungeonDeck.AddCard(MakeTile("Other"));
    Dungeon().DungeonDeck.AddCard(AddBoss("Voduvavo", -1));
    Effect::NotifyOnDungeonStarted();
    const auto cards = Dungeon().DungeonDeck.Cards();
    ASSERT_EQ(cards.size(), 9u);
    EXPECT_EQ(cards.front(), top);
    EXPECT_EQ(std::count_if(cards.begin(), cards.end(),
                            [](const auto& card) { return card->Id == "Megaton"; }),
              6);
}

TEST_F(VoduvavoTest, AMegatonThatFallsIntoTheBottomRowExplodesOnceAndLeaves)
{
    auto megaton = Place(TileFactory::TileById("Megaton", &testing::RunProvider()), 4);
    TheBoard().SettleGravity();
    Settle();
    EXPECT_EQ(TheHero().CurrentHp(), 95);
    EXPECT_LT(TheBoard().IndexOfTile(megaton.get()), 0) << "it is off the board";
    EXPECT_EQ(views.CountSound(Sounds::COMBAT_SPELL_FIRE), 1);

    auto resting = Place(TileFactory::TileById("Megaton", &testing::RunProvider()), 8);
    TheBoard().SettleGravity();
    Settle();
    EXPECT_EQ(TheHero().CurrentHp(), 95) << "one dealt straight into the bottom row never moved";
    EXPECT_EQ(TheBoard().IndexOfTile(resting.get()), 8);
}

TEST_F(VoduvavoTest, TakingAMegatonOffTheBoardCostsThreeHitPoints)
{
    auto megaton = Place(TileFactory::TileById("Megaton", &testing::RunProvider()), 1);
    Timeline::Instance().QueueAction(std::make_shared<AddTileToBeltFromBoardTask>(megaton, false));
    Settle();
    EXPECT_EQ(TheHero().CurrentHp(), 97);
    EXPECT_LT(TheBoard().IndexOfTile(megaton.get()), 0);
    EXPECT_EQ(DoomsHeld(), 0);
    EXPECT_TRUE(TheBelt().SafeNonNullTiles().empty()) << "it skips the belt";
}

} // namespace
} // namespace game
