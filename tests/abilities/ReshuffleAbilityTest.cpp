#include "core/DelayedAction.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "effects/abilities/reshuffle/Boast.h"
#include "effects/abilities/reshuffle/FalseAlarm.h"
#include "effects/abilities/reshuffle/GustOfWind.h"
#include "effects/abilities/reshuffle/Knockout.h"
#include "effects/abilities/reshuffle/Taunt.h"
#include "effects/abilities/reshuffle/Teleport.h"
#include "effects/base/TargetedEffect.h"
#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "effects/base/selectors/TargetTypeTilesNotInTopRow.h"
#include "effects/items/confirmation/RequiresConfirmation.h"
#include "engine/Log.h"
#include "model/Ability.h"
#include "model/BattleState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Minion.h"
#include "presenters/BoardPresenter.h"
#include "presenters/headless/HeadlessBoardPresenter.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "tests/abilities/AbilityFixture.h"
#include "tests/support/Installed.h"
#include "text/strings/Errors.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Cards that fly into the deck, noted by id; with a delay they take a moment, as on screen.
class RecordedFlights final : public HeadlessBoardPresenter
{
public:
    void FlyTileIntoDeck(Tile& tile, float /*timeMultiplier*/,
                         const std::function<void()>& arrived) override
    {
        flown.push_back(tile.Id);
        if (delay > 0.0f)
        {
            DelayedAction(arrived, delay).Start(false);
        }
        else
        {
            arrived();
        }
    }

    float delay = 0.0f;
    std::vector<std::string> flown;
};

class ReshuffleAbilityTest : public AbilityFixture
{
protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        flights = std::make_unique<Installed<BoardPresenter, RecordedFlights>>();
        DefineConfirmed<Taunt>("Taunt");
        DefineConfirmed<FalseAlarm>("FalseAlarm");
        DefineConfirmed<Teleport>("Teleport");
        DefineAbility("Knockout",
                      []
                      {
                          return EffectList{std::make_shared<TargetedEffect>(),
                                            std::make_shared<TargetTypeAllMonsters>(),
                                            std::make_shared<Knockout>()};
                      });
        DefineAbility("GustOfWind",
                      []
                      {
                          return EffectList{std::make_shared<TargetedEffect>(),
                                            std::make_shared<TargetTypeTilesNotInTopRow>(),
                                            std::make_shared<GustOfWind>()};
                      });
        Define("Boast",
               []
               {
                   auto boast = std::make_shared<Ability>();
                   boast->SkipInventory = true;
                   boast->Durability = std::make_unique<Stat>(0);
                   boast->AddEffect(std::make_shared<game::Boast>());
                   return boast;
               });
        Define("Imp",
               []
               {
                   auto imp = std::make_shared<Minion>();
                   imp->Hp = std::make_unique<Stat>(2);
                   return imp;
               });
    }

    void TearDown() override
    {
        flights.reset();
        AbilityFixture::TearDown();
    }

    template <class T> void DefineConfirmed(const std::string& id)
    {
        DefineAbility(
            id,
            [] {
                return EffectList{std::make_shared<RequiresConfirmation>(), std::make_shared<T>()};
            });
    }
    int Count(const std::vector<std::shared_ptr<Tile>>& tiles, const std::shared_ptr<Tile>& tile)
    {
        return static_cast<int>(std::count(tiles.begin(), tiles.end(), tile));
    }
    // Where the tile is now: on the board, in the deck, in the belt.
    std::string WhereIs(const std::shared_ptr<Tile>& tile)
    {
        std::string places;
        places += Count(TheBoard().Tiles, tile) > 0 ? "board " : "";
        places += Count(Dungeon().DungeonDeck.Cards(), tile) > 0 ? "deck " : "";
        places += TheBelt().ContainsTile(tile.get()) ? "belt " : "";
        return places;
    }
    // Every cell but the given ones holds a potion.
    void FillWithPotionsBut(std::initializer_list<int> cells)
    {
        for (int cell = 0; cell < 9; ++cell)
        {
            if (std::find(cells.begin(), cells.end(), cell) == cells.end())
            {
                PlaceNew("Potion", cell);
            }
        }
    }

    std::unique_ptr<Installed<BoardPresenter, RecordedFlights>> flights;
};

TEST_F(ReshuffleAbilityTest, TauntSendsBackEveryTileButTheMonstersEachAGoldCheaper)
{
    for (const int cell : {0, 3, 4, 6, 7, 8})
    {
        MonsterAt("Brute", cell);
    }
    auto imp = PlaceNew("Imp", 5);
    auto taunt = CarryNew("Taunt", 0);
    Select(*taunt);
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::TAUNT));

    auto spark = PlaceNew("Spark", 1);
    auto sword = PlaceNew("Sword", 2);
    sword->AsItem()->Cost = 2;
    DeckOf({"Ogre"});
    Use(*taunt);

    // The deck's next card is dealt first, into the first free cell; the three sent back come
    // after it, two of them dealt, one left in the deck.
    ASSERT_NE(TheBoard().Tiles[1], nullptr);
    EXPECT_EQ(TheBoard().Tiles[1]->Id, "Ogre");
    EXPECT_EQ(Dungeon().DungeonDeck.Cards().size(), 1u);
    for (const auto& tile : {spark, sword, imp})
    {
        const std::string where = WhereIs(tile);
        EXPECT_TRUE(where == "board " || where == "deck ") << tile->Id << ": " << where;
    }
    EXPECT_EQ(spark->AsAbility()->GetAdjustedGoldCost(), 2);
    EXPECT_EQ(sword->AsItem()->GetAdjustedGoldCost(), 1);
}

// A tile picked up on the board and then sent back into the deck is put down on its way: the
// next tap finds no selection left behind, and nothing is reported missing.
TEST_F(ReshuffleAbilityTest, ATilePickedUpOnTheBoardIsPutDownWhenItIsSentBack)
{
    for (const int cell : {0, 3, 4, 6, 7, 8})
    {
        MonsterAt("Brute", cell);
    }
    PlaceNew("Imp", 5);
    PlaceNew("Spark", 1);
    auto sword = PlaceNew("Sword", 2);
    DeckOf({"Ogre"});
    auto taunt = CarryNew("Taunt", 0);
    Timeline::Instance().QueueAction(std::make_shared<SelectTileOnBoardTask>(sword, &TheBoard()));
    Settle();
    ASSERT_EQ(TheBoard().SelectedTile, sword.get());
    std::vector<std::string> errors;
    const engine::EventToken token = engine::Log::Received().Subscribe(
        [&errors](engine::LogLevel level, const std::string& line)
        {
            // The headless engine runs view routines on a shared host, and says so.
            if (level == engine::LogLevel::Error &&
                line.rfind("WaitForCoroutineTask: no view directory", 0) != 0)
            {
                errors.push_back(line);
            }
        });

    Use(*taunt);
    EXPECT_EQ(TheBoard().SelectedTile, nullptr);
    Timeline::Instance().QueueAction(
        std::make_shared<SelectTileOnBoardTask>(TheBoard().Tiles[0], &TheBoard()));
    Settle();
    engine::Log::Received().Unsubscribe(token);
    EXPECT_THAT(errors, ::testing::IsEmpty());
}

// A tap on a monster while it flies into the deck comes after the flight and finds it gone: no
// battle begins with a monster that is in the deck.
TEST_F(ReshuffleAbilityTest, ATapDuringTheFlightBackNeverReachesATileOnItsWayIntoTheDeck)
{
    (*flights)->delay = 0.5f;
    FillWithPotionsBut({4});
    auto rat = MonsterAt("Rat", 4);
    DeckOf({"Ogre"});
    auto alarm = CarryNew("FalseAlarm", 0);
    Select(*alarm);
    Confirm();
    Timeline::Instance().QueueAction(std::make_shared<SelectTileOnBoardTask>(rat, &TheBoard()));
    Settle();

    EXPECT_EQ(Dungeon().Battle, nullptr);
    EXPECT_EQ(TheBoard().SelectedTile, nullptr);
    EXPECT_EQ(WhereIs(rat), "deck ");
    // The potion above fell into the freed cell; the deck's next card came in at the top.
    EXPECT_EQ(TheBoard().Tiles[1]->Id, "Ogre");
}

TEST_F(ReshuffleAbilityTest, FalseAlarmWithoutMonstersStillShufflesAndRefillsNothing)
{
    for (int cell = 0; cell < 9; ++cell)
    {
        PlaceNew("Potion", cell);
    }
    DeckOf({"Ogre", "Rat", "Brute", "Brute", "Rat"});
    Use(*CarryNew("FalseAlarm", 0));
    EXPECT_EQ(BoardIds(), "Potion Potion Potion Potion Potion Potion Potion Potion Potion");
    EXPECT_EQ(Dungeon().DungeonDeck.Cards().front()->Id, "Ogre");
    EXPECT_NE(DeckIds(), "Ogre Rat Brute Brute Rat");
}

TEST_F(ReshuffleAbilityTest, FalseAlarmSendsEveryMonsterBack)
{
    FillWithPotionsBut({6, 8});
    auto rat = MonsterAt("Rat", 6);
    auto ogre = MonsterAt("Ogre", 8);
    DeckOf({"Brute", "Brute"});
    Use(*CarryNew("FalseAlarm", 0));
    EXPECT_THAT((*flights)->flown, ElementsAre("Rat", "Ogre"));
    for (const auto& monster : {rat, ogre})
    {
        const std::string where = WhereIs(monster);
        EXPECT_TRUE(where == "board " || where == "deck ") << monster->Id << ": " << where;
    }
    EXPECT_EQ(TheBoard().Tiles[0]->Id, "Brute");
    EXPECT_TRUE(TheBoard().GetEmptyIndices().empty());
}

// In battle the hero leaves without the parting blow; every board tile goes to the bottom of
// the deck in cell order, after every card that was already there.
TEST_F(ReshuffleAbilityTest, TeleportLeavesTheBattleAndSendsTheWholeBoardToTheBottomOfTheDeck)
{
    auto rat = MonsterAt("Rat", 6);
    auto sword = PlaceNew("Sword", 7);
    DeckOf(
        {"Potion", "Potion", "Potion", "Potion", "Potion", "Potion", "Potion", "Potion", "Potion"});
    EnterBattle(*rat);
    ASSERT_NE(Dungeon().Battle, nullptr);
    Use(*CarryNew("Teleport", 0));

    EXPECT_EQ(Dungeon().Battle, nullptr);
    EXPECT_EQ(TheHero().CurrentHp(), 20);
    EXPECT_EQ(DeckIds(), "Rat Sword");
    EXPECT_EQ(BoardIds(), "Potion Potion Potion Potion Potion Potion Potion Potion Potion");
}

TEST_F(ReshuffleAbilityTest, KnockoutPutsTheMonsterBackAndInABattleEndsItByTheCancelPath)
{
    struct Case
    {
        const char* name;
        bool inBattle;
    };
    for (const Case& c : {Case{"on the board", false}, Case{"in battle", true}})
    {
        SCOPED_TRACE(c.name);
        TheHero().Hp = std::make_unique<Stat>(20);
        auto ogre = MonsterAt("Ogre", 4);
        DeckOf({"Rat"});
        auto knockout = CarryNew("Knockout", 0);
        if (c.inBattle)
        {
            EnterBattle(*ogre);
            ASSERT_NE(Dungeon().Battle, nullptr);
        }
        Use(*knockout, *ogre);
        EXPECT_EQ(Dungeon().Battle, nullptr);
        EXPECT_EQ(WhereIs(ogre), "deck ");
        EXPECT_EQ(TheHero().CurrentHp(), 20);
        // The freed column took the deck's next card, which fell to the bottom.
        EXPECT_EQ(BoardIds(), "- - - - - - - Rat -");
        TheBoard().Tiles.assign(9, nullptr);
    }
}

TEST_F(ReshuffleAbilityTest, GustOfWindSwapsTheTargetWithTheTopmostTileOfItsColumn)
{
    PlaceNew("Spark", 1);
    PlaceNew("Sword", 4);
    auto rat = MonsterAt("Rat", 7);
    MonsterAt("Ogre", 6);
    Use(*CarryNew("GustOfWind", 0), *rat);
    EXPECT_EQ(BoardIds(), "- Rat - - Sword - Ogre Spark -");
}

// Taken before it ever reached the bottom row it gives 4; one trip down makes it 6.
TEST_F(ReshuffleAbilityTest, BoastGivesItsAmountAndGrowsEachTimeItReachesTheBottomRow)
{
    struct Case
    {
        const char* name;
        bool falls;
        int amount;
        const char* shown;
    };
    for (const Case& c :
         {Case{"never fell", false, 4, "by 4 and"}, Case{"fell once", true, 6, "by *6* and"}})
    {
        SCOPED_TRACE(c.name);
        TheHero().Hp = std::make_unique<Stat>(20);
        TheBoard().Tiles.assign(9, nullptr);
        MonsterAt("Rat", 0);
        auto boast = PlaceNew("Boast", c.falls ? 4 : 8);
        TheBoard().SettleGravity();
        Settle();
        EXPECT_THAT(boast->GetDescription(), HasSubstr(c.shown));
        Take(*boast);
        EXPECT_EQ(TheHero().Hp->Max(), 20 + c.amount);
        EXPECT_EQ(TheHero().CurrentHp(), 20 + c.amount);
    }
}

TEST_F(ReshuffleAbilityTest, ABoastReachingTheBottomGoesBackIntoADeckThatStillHoldsACard)
{
    MonsterAt("Rat", 0);
    DeckOf({"Potion"});
    auto boast = PlaceNew("Boast", 5);
    TheBoard().SettleGravity();
    Settle();
    EXPECT_EQ(WhereIs(boast), "deck ");
    EXPECT_EQ(boast->EffectsReadOnly().back()->PrimaryAttributeString(), "+6");
}

} // namespace
} // namespace game::testing
