#include "content/TileFactory.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "model/Belt.h"
#include "model/Buff.h"
#include "model/DamageType.h"
#include "model/Hero.h"
#include "model/Minion.h"
#include "model/Trait.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tasks/DealDamageTask.h"
#include "tasks/DiscardItemFromBoardTask.h"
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

// The mask saves the shadow form's life once: the blow that would kill her leaves her at full
// health in the light form, and the mask is spent.
TEST_F(BaseOtherItemPlayTest, HanasDeathMaskTurnsAFatalBlowIntoTheLightFormOnce)
{
    // The two form perks, plain: the mask only needs them by id.
    TileFactory::SetPerkBuilderLookup(
        [](const std::string& id) -> TileFactory::PerkBuilder
        {
            if (id != "Queen" && id != "Priestess")
            {
                return {};
            }
            return [] { return std::make_shared<Trait>(); };
        });
    auto queen = TileFactory::PerkById("Queen");
    ASSERT_NE(queen, nullptr);
    TheHero().Perks = {queen};
    auto mask = CarryNew("DeathMask", 0);
    TheHero().Hp->Set(3);

    DealDamageTask::Execute(&TheHero(), nullptr, 5, true, DamageType::Physical, true);
    Settle();

    EXPECT_EQ(TheHero().CurrentHp(), TheHero().MaxHp());
    ASSERT_EQ(TheHero().Perks.size(), 1u);
    EXPECT_EQ(TheHero().Perks.front()->Id, "Priestess");
    EXPECT_FALSE(TheBelt().ContainsTile(mask.get())) << "one use, spent by the rescue";

    DealDamageTask::Execute(&TheHero(), nullptr, TheHero().MaxHp(), true, DamageType::Physical,
                            true);
    Settle();
    EXPECT_EQ(TheHero().CurrentHp(), 0) << "no second rescue";
}

// Either tombstone, thrown away, pays nothing and patches up every minion by one.
TEST_F(BaseOtherItemPlayTest, ADiscardedTombstoneHealsEveryMinionAndPaysNothing)
{
    for (const char* id : {"Tombstone", "RoyalTombstone"})
    {
        SCOPED_TRACE(id);
        MonsterAt("Ogre", 8);
        auto first = std::static_pointer_cast<Minion>(CarryNew("MinionAncientSkeleton", 0));
        auto second = std::static_pointer_cast<Minion>(CarryNew("MinionAncientSkeleton", 1));
        first->Hp->Set(1);
        second->Hp->Set(2);
        Dungeon().Gold = 0;
        auto tombstone = PlaceNew(id, 4);

        Timeline::Instance().QueueAction(
            std::make_shared<DiscardItemFromBoardTask>(&TheBoard(), tombstone, nullptr, nullptr));
        Settle();

        EXPECT_EQ(TheBoard().IndexOfTile(tombstone.get()), -1);
        EXPECT_EQ(Dungeon().Gold, 0);
        EXPECT_EQ(first->CurrentHp(), 2);
        EXPECT_EQ(second->CurrentHp(), 3);
    }
    // Any other tile thrown away pays as usual.
    Dungeon().Gold = 0;
    auto sword = PlaceNew("Sword", 4);
    Timeline::Instance().QueueAction(
        std::make_shared<DiscardItemFromBoardTask>(&TheBoard(), sword, nullptr, nullptr));
    Settle();
    EXPECT_GT(Dungeon().Gold, 0);
}

} // namespace
} // namespace game::testing
