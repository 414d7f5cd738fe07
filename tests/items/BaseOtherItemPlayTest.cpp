#include "core/Stat.h"
#include "model/Belt.h"
#include "model/Buff.h"
#include "model/Hero.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tests/items/ItemFixture.h"
#include "text/strings/Errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Rows whose behaviour is the wiring of shared effects rather than a class of their own.
class BaseOtherItemPlayTest : public ItemFixture
{
};

TEST_F(BaseOtherItemPlayTest, TheHauntingBellHitsForTheMissingHealthAndRefusesAtFullHealth)
{
    auto ogre = MonsterAt("Ogre", 4);
    ogre->Armor = 4;
    auto bell = CarryNew("CowBell", 0);
    Select(*bell);
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::CANT_USE_FULL_HEALTH));

    toasts.clear();
    TheHero().Hp->Set(15);
    EXPECT_THAT(bell->GetDescription(), ::testing::HasSubstr("*5*"));
    Use(*bell, *ogre);

    EXPECT_THAT(toasts, IsEmpty());
    EXPECT_EQ(ogre->CurrentHp(), 8 - 5);
    EXPECT_EQ(Durability(*bell), 1);
}

TEST_F(BaseOtherItemPlayTest, ChestsPayTheirGoldWhenTakenAndNeverEnterTheBelt)
{
    struct Case
    {
        const char* id;
        int gold;
    };
    for (const Case& c : {Case{"TreasureChest", 2}, Case{"GoldChest", 3}})
    {
        SCOPED_TRACE(c.id);
        Dungeon().Gold = 0;
        MonsterAt("Ogre", 8);
        auto chest = PlaceNew(c.id, 4);
        AddTileToBeltFromBoardTask::Execute(chest, false, nullptr);
        Settle();
        EXPECT_EQ(Dungeon().Gold, c.gold);
        EXPECT_FALSE(TheBelt().ContainsTile(chest.get()));
    }
}

TEST_F(BaseOtherItemPlayTest, MatchesAndSnowballsLandTheirBuffAtTheFirstLevel)
{
    struct Case
    {
        const char* id;
        const char* buff;
    };
    for (const Case& c : {Case{"Matches", "Burn"}, Case{"Snowball", "Frozen"}})
    {
        SCOPED_TRACE(c.id);
        auto ogre = MonsterAt("Ogre", 4);
        auto item = CarryNew(c.id, 0);
        Use(*item, *ogre);
        const auto buff = ogre->Buffs().Find(c.buff);
        ASSERT_NE(buff, nullptr);
        EXPECT_EQ(buff->Level(), 0);
    }
}

TEST_F(BaseOtherItemPlayTest, HealthVialsHealTwoAndDifferOnlyInUses)
{
    struct Case
    {
        const char* id;
        int uses;
    };
    for (const Case& c : {Case{"MinorHealth", 2}, Case{"HealthPotion", 3}})
    {
        SCOPED_TRACE(c.id);
        MonsterAt("Ogre", 4);
        TheHero().Hp->Set(10);
        auto potion = CarryNew(c.id, 0);
        Use(*potion);
        EXPECT_EQ(TheHero().CurrentHp(), 12);
        EXPECT_EQ(Durability(*potion), c.uses - 1);
    }
}

} // namespace
} // namespace game::testing
