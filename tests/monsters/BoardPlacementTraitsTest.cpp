#include "audio/Sounds.h"
#include "effects/abilities/monsters/DefendedEffect.h"
#include "model/Board.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "tests/monsters/MonsterFixture.h"
#include "tests/monsters/TraitRecorders.h"
#include "text/strings/Errors.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

bool IsMarked(const Monster& monster)
{
    const auto& effects = monster.EffectsReadOnly();
    return std::any_of(effects.begin(), effects.end(),
                       [](const auto& effect)
                       { return dynamic_cast<const DefendedEffect*>(effect.get()) != nullptr; });
}

class BoardPlacementTraitsTest : public MonsterFixture
{
protected:
    Installed<MonsterTraitViews, TraitViewRecorder> views;
};

TEST_F(BoardPlacementTraitsTest, ARoyalGuardDefendsItsRowUntilTheLastGuardThereFalls)
{
    // Bottom row: guard, gobloid, guard; a skeleton stands above the gobloid.
    auto gobloid = Spawn("Gobloid", 7);
    auto skeleton = Spawn("Skeleton", 4);
    auto first = Spawn("RoyalGuardElite", 6);
    auto second = Spawn("RoyalGuardElite", 8);

    EXPECT_TRUE(IsMarked(*gobloid));
    EXPECT_FALSE(gobloid->IsSelectable());
    EXPECT_EQ(gobloid->GetNotSelectableReason(), StringResource::Errors::DEFENDED);
    EXPECT_FALSE(IsMarked(*second)) << "a guard does not guard a guard";
    EXPECT_FALSE(IsMarked(*skeleton)) << "another row";
    EXPECT_EQ(std::count(views->shown.begin(), views->shown.end(), "defended on Gobloid"), 1)
        << "marked once, however many guards and spawns";
    EXPECT_NE(std::find(views->shown.begin(), views->shown.end(), "trigger RoyalGuardElite"),
              views->shown.end());

    Kill(*first);
    EXPECT_TRUE(IsMarked(*gobloid)) << "the other guard still stands";
    Kill(*second);
    EXPECT_FALSE(IsMarked(*gobloid));
    EXPECT_TRUE(gobloid->IsSelectable());
    EXPECT_EQ(views->shown.back(), "defended off Gobloid");
}

TEST_F(BoardPlacementTraitsTest, AGuardedMonsterCanStillBeTargeted)
{
    auto gobloid = Spawn("Gobloid", 7);
    Spawn("RoyalGuardElite", 6);
    ASSERT_TRUE(IsMarked(*gobloid));
    EXPECT_TRUE(gobloid->CanBeTargeted());
}

struct DruidCase
{
    const char* name;
    std::vector<int> neighbourCells;
    bool isGiftExpected;
};

class DruidTest : public BoardPlacementTraitsTest, public ::testing::WithParamInterface<DruidCase>
{
};

TEST_P(DruidTest, GivesOneOtherMonsterOfItsColumnThreeArmourOnArrival)
{
    const DruidCase& c = GetParam();
    Place("Skeleton", 0);
    std::vector<std::shared_ptr<Monster>> neighbours;
    for (const int cell : c.neighbourCells)
    {
        neighbours.push_back(Place("Gobloid", cell));
    }
    Meta().Rng = engine::Random(7);
    auto druid = Spawn("Cleric", 7);

    int gifted = 0;
    int armour = 0;
    for (const auto& neighbour : neighbours)
    {
        gifted += neighbour->Armor > 0 ? 1 : 0;
        armour += neighbour->Armor;
    }
    EXPECT_EQ(gifted, c.isGiftExpected ? 1 : 0);
    EXPECT_EQ(armour, c.isGiftExpected ? 3 : 0);
    EXPECT_EQ(druid->Armor, 0) << "never itself";
    const bool flew =
        std::any_of(views->shown.begin(), views->shown.end(),
                    [](const auto& line) { return line.rfind("armor icon 3 Cleric to ", 0) == 0; });
    EXPECT_EQ(flew, c.isGiftExpected);
}

INSTANTIATE_TEST_SUITE_P(Columns, DruidTest,
                         ::testing::Values(DruidCase{"Alone", {}, false},
                                           DruidCase{"OneAbove", {4}, true},
                                           DruidCase{"TwoAbove", {1, 4}, true},
                                           DruidCase{"OnlyInOtherColumns", {3, 5}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PunkCase
{
    const char* name;
    int spawnCell;
    bool deckHasCards;
    bool warnsOnLanding;
    int expectedDamage;
    int expectedDamageAfterFallingAgain;
};

class PunkTest : public BoardPlacementTraitsTest, public ::testing::WithParamInterface<PunkCase>
{
};

TEST_P(PunkTest, SwoopsAtTheHeroOnceWhenItFallsIntoTheBottomRowWhileCardsRemain)
{
    const PunkCase& c = GetParam();
    Place("Skeleton", 0);
    if (c.deckHasCards)
    {
        Dungeon().DungeonDeck.AddCard(MakeTile<Item>("Loot"));
    }
    auto punk = Spawn("Harpy", c.spawnCell);
    EXPECT_EQ(punk->ShowWarning, c.warnsOnLanding);

    // Whatever held it up is gone: it falls to the bottom of its column.
    TheBoard().SettleGravity();
    Settle();
    EXPECT_GE(TheBoard().IndexOfTile(punk.get()), 6);
    EXPECT_FALSE(punk->ShowWarning) << "no warning in the bottom row";
    EXPECT_EQ(TheHero().CurrentHp(), HERO_HP - c.expectedDamage);

    // Lifted back to the top and fallen again: a punk that swooped does not swoop again.
    const int bottom = TheBoard().IndexOfTile(punk.get());
    TheBoard().Tiles[static_cast<std::size_t>(bottom)] = nullptr;
    TheBoard().Tiles[static_cast<std::size_t>(bottom - 6)] = punk;
    TheBoard().SettleGravity();
    Settle();
    EXPECT_EQ(TheHero().CurrentHp(), HERO_HP - c.expectedDamageAfterFallingAgain);
}

INSTANTIATE_TEST_SUITE_P(
    Falls, PunkTest,
    ::testing::Values(PunkCase{"FromTheMiddleRowWithCardsLeft", 4, true, true, 2, 2},
                      PunkCase{"FromTheTopRowWithCardsLeft", 1, true, false, 2, 2},
                      // An empty deck spends the punk's one swoop.
                      PunkCase{"WithTheDeckEmpty", 4, false, true, 0, 0},
                      PunkCase{"LandingStraightInTheBottomRow", 7, true, false, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardPlacementTraitsTest, ThePunkHidesItsWarningWhileItFights)
{
    Place("Skeleton", 0);
    auto punk = Spawn("Harpy", 4);
    ASSERT_TRUE(punk->ShowWarning);
    EnterBattle(*punk);
    EXPECT_FALSE(punk->ShowWarning);
    Fight(*punk);
    Flee();
    ASSERT_EQ(Dungeon().Battle, nullptr);
    EXPECT_TRUE(punk->ShowWarning) << "shown again once the battle ends in the middle row";
}

} // namespace
} // namespace game::testing
