#include "audio/Sounds.h"
#include "core/Stat.h"
#include "effects/items/armor/ApprenticeHat.h"
#include "effects/items/armor/MysticEyepatch.h"
#include "effects/items/armor/PlateArmor.h"
#include "effects/items/armor/Snowshoes.h"
#include "effects/items/weapons/GreatAxe.h"
#include "effects/items/weapons/OracleRod.h"
#include "effects/items/weapons/PrisonShank.h"
#include "model/Ability.h"
#include "model/DamageType.h"
#include "model/Item.h"
#include "model/buffs/Burn.h"
#include "model/buffs/Frozen.h"
#include "rules/StealthUtil.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tasks/DealDamageTask.h"
#include "tasks/SpawnTileOnBoardTask.h"
#include "tests/items/ItemFixture.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// Items whose price follows the board, the belt or the hero, priced the way the board prices
// them. Each is an item of the printed cost carrying its cost rule.
class ItemCostRuleTest : public ItemFixture
{
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        Priced<Snowshoes>("Snowshoes", 3);
        Priced<OracleRod>("OracleRod", 4);
        Priced<PlateArmor>("PlateArmor", 2);
        Priced<PrisonShank>("PipeDagger", 2);
        Priced<GreatAxe>("GreatAxe", 16);
        Priced<MysticEyepatch>("MysticEyepatch", 1);
        Priced<ApprenticeHat>("ApprenticeCap", 3);
    }

    template <class Rule> void Priced(const std::string& id, int cost)
    {
        DefineItem(
            id, [] { return EffectList{std::make_shared<Rule>()}; }, 3, ItemType::Other, cost);
    }

    static int Price(const std::shared_ptr<Tile>& item) { return item->AsItem()->AdjustedCost(); }

    void Kill(Monster& monster)
    {
        DealDamageTask::Execute(&monster, nullptr, 99, true, DamageType::None, true);
        Settle();
    }
};

TEST_F(ItemCostRuleTest,
       SnowshoesAreCheaperForEachFrozenMonsterOfTheirRowAndColumnOnceTheOpeningIsOver)
{
    auto shoes = PlaceNew("Snowshoes", 4);
    for (const int cell : {1, 3, 0})
    {
        MonsterAt("Ogre", cell)->ApplyBuff(std::make_shared<Frozen>());
    }
    MonsterAt("Ogre", 5);

    Dungeon().AreInitialTasksCompleted = false;
    EXPECT_EQ(Price(shoes), 3);
    Dungeon().AreInitialTasksCompleted = true;
    // The corner shares neither the row nor the column; the unfrozen neighbour does not count.
    EXPECT_EQ(Price(shoes), 1);
}

TEST_F(ItemCostRuleTest, TheOracleRodCountsEveryBurningOrFrozenMonsterDownToFree)
{
    struct Case
    {
        const char* name;
        int afflicted;
        int price;
    };
    for (const Case& c : {Case{"none", 0, 4}, Case{"two", 2, 2}, Case{"five", 5, 0}})
    {
        SCOPED_TRACE(c.name);
        TheBoard().Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
        auto rod = PlaceNew("OracleRod", 8);
        for (int cell = 0; cell < c.afflicted; ++cell)
        {
            auto monster = MonsterAt("Ogre", cell);
            if (cell % 2 == 0)
            {
                monster->ApplyBuff(std::make_shared<Burn>());
            }
            else
            {
                monster->ApplyBuff(std::make_shared<Frozen>());
            }
        }
        MonsterAt("Rat", 7);
        EXPECT_EQ(Price(rod), c.price);
    }
}

TEST_F(ItemCostRuleTest, PlateArmourCostsOneMoreForEachItemInTheBelt)
{
    auto armour = PlaceNew("PlateArmor", 4);
    CarryNew("Sword", 0);
    CarryNew("MinorHealth", 1);
    CarryNew("Spark", 2);
    EXPECT_EQ(Price(armour), 4);
}

TEST_F(ItemCostRuleTest, ThePrisonShankIsOneCheaperWhileTheHeroHidesHoweverDeep)
{
    auto shank = PlaceNew("PipeDagger", 4);
    EXPECT_EQ(Price(shank), 2);
    StealthUtil::ApplyStealthToHero();
    EXPECT_EQ(Price(shank), 1);
    StealthUtil::ApplyStealthToHero();
    EXPECT_EQ(Price(shank), 1);
}

TEST_F(ItemCostRuleTest, TheGreatAxeGrowsCheaperOnlyWithKillsMadeWhileItLiesOnTheBoard)
{
    // On the bottom row, so that no gravity moves it.
    auto axe = PlaceNew("GreatAxe", 7);
    MonsterAt("Ogre", 8);
    for (const int cell : {0, 1, 2})
    {
        Kill(*MonsterAt("Rat", cell));
    }
    EXPECT_EQ(Price(axe), 10);

    TheBoard().Tiles[7] = nullptr;
    Dungeon().DungeonDeck.AddCard(axe);
    Kill(*MonsterAt("Rat", 6));
    EXPECT_EQ(Price(axe), 10);
}

TEST_F(ItemCostRuleTest, TheMysticEyepatchCheapensTheAbilitiesOfItsColumnEachTimeItLands)
{
    MonsterAt("Ogre", 8);
    auto above = PlaceNew("Spark", 1);
    auto below = PlaceNew("Spark", 7);
    auto aside = PlaceNew("Spark", 3);
    auto patch = Make("MysticEyepatch");

    SpawnTileOnBoardTask::Execute(patch, &TheBoard(), 4, 0.0f, false, nullptr, false);
    Settle();

    EXPECT_EQ(above->AsAbility()->GetAdjustedGoldCost(), 1);
    EXPECT_EQ(below->AsAbility()->GetAdjustedGoldCost(), 1);
    EXPECT_EQ(aside->AsAbility()->GetAdjustedGoldCost(), 3);
    EXPECT_EQ(views.CountSound(Sounds::BUFF_COST_REDUCED), 1);
    EXPECT_EQ(std::count(views.journal.begin(), views.journal.end(), "ping on the cost of Spark"),
              2)
        << "a ping over the cost of each cheapened ability, none over the one aside";
}

TEST_F(ItemCostRuleTest, TheApprenticeCapSetsTheAdjacentAbilitiesToTwoButNotACurse)
{
    auto cheap = PlaceNew("Stab", 1);
    auto dear = PlaceNew("Spark", 3);
    dear->AsAbility()->Cost = 5;
    auto curse = PlaceNew("Curse", 5);
    auto far = PlaceNew("Spark", 0);
    MonsterAt("Ogre", 8);
    auto cap = PlaceNew("ApprenticeCap", 4);

    AddTileToBeltFromBoardTask::Execute(cap, true, nullptr);
    Settle();

    EXPECT_EQ(cheap->AsAbility()->Cost, 2);
    EXPECT_EQ(dear->AsAbility()->Cost, 2);
    EXPECT_EQ(curse->AsAbility()->Cost, 4);
    EXPECT_EQ(far->AsAbility()->Cost, 3);
    // A ping twice the usual size over each ability whose cost was set, and no other.
    std::vector<std::string> pings;
    std::copy_if(views.journal.begin(), views.journal.end(), std::back_inserter(pings),
                 [](const std::string& line) { return line.rfind("ping", 0) == 0; });
    EXPECT_THAT(pings, ::testing::UnorderedElementsAre("ping Stab x2.0", "ping Spark x2.0"));
}

} // namespace
} // namespace game::testing
