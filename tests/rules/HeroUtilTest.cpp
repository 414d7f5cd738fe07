#include "rules/HeroUtil.h"

#include "core/Stat.h"
#include "engine/DateTime.h"
#include "model/Ability.h"
#include "model/Buff.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/SubDungeon.h"
#include "model/Trait.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/Numbers.h"
#include "rules/ScoreUtil.h"
#include "tests/support/RunFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

using testing::MakeTile;
using testing::SpyEffect;

// Adjusters of the hero's values that record the order they were asked in.
class Adjuster final : public Effect
{
public:
    Adjuster(std::string name, std::vector<std::string>* order, int delta)
        : _name(std::move(name)), _order(order), _delta(delta)
    {
    }
    int ModifyHealAmount(Provider* /*context*/, int amount) const override
    {
        _order->push_back(_name);
        return amount + _delta;
    }
    int AdjustGoldFromDiscarding(int gold) const override { return gold + _delta; }
    int ModifyMaxDeckSize(int size) const override { return size + _delta; }
    bool IsQuick() const override { return quick; }

    bool quick = false;

private:
    std::string _name;
    std::vector<std::string>* _order;
    int _delta;
};

class HeroUtilTest : public testing::RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        Storage::Instance().ActiveSave = SaveData::CreateNewSave();
        Meta().Hero = std::make_unique<Hero>();
        Meta().Hero->Hp = std::make_unique<Stat>(20);
    }
    void TearDown() override
    {
        Storage::Instance().ActiveSave = nullptr;
        RunFixture::TearDown();
    }
    void GiveXp(HeroClass heroClass, int xp)
    {
        Storage::Instance().ActiveSave->AddXpForHero(heroClass, xp);
    }
};

struct LevelCase
{
    int totalXp;
    int expectedLevel;
};

TEST_F(HeroUtilTest, ExperienceLevelsFollowTheRunningTotalOfTheTable)
{
    const LevelCase cases[] = {{0, 0},   {149, 0},  {150, 1},  {449, 1},  {450, 2},  {949, 2},
                               {950, 3}, {1649, 3}, {1650, 4}, {2549, 4}, {2550, 5}, {9999, 9}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.totalXp);
        EXPECT_EQ(HeroUtil::GivenTotalXpGetLevel(c.totalXp), c.expectedLevel);
    }
    const int totals[] = {0, 150, 450, 950, 1650, 2550, 3650, 4950, 6450, 8150};
    for (int level = 0; level < 10; ++level)
    {
        SCOPED_TRACE(level);
        EXPECT_EQ(HeroUtil::GetTotalXpRequiredForLevel(level), totals[level]);
    }
}

TEST_F(HeroUtilTest, ProfileExperienceGivesLevelNextStepAndTheCap)
{
    GiveXp(HeroClass::mage, 450);
    EXPECT_EQ(HeroUtil::GetLevelForHero(HeroClass::mage), 2);
    EXPECT_EQ(HeroUtil::GetXpRequiredForNextLevel(HeroClass::mage), 500);
    EXPECT_FALSE(HeroUtil::IsMaxLevel(HeroClass::mage));
    GiveXp(HeroClass::mage, 100000);
    EXPECT_TRUE(HeroUtil::IsMaxLevel(HeroClass::mage)) << "the profile caps at level 5";
}

TEST_F(HeroUtilTest, EachHeroIsOpenedByLevelTwoOfTheOneBeforeIt)
{
    EXPECT_TRUE(HeroUtil::IsUnlocked(HeroClass::warrior));
    EXPECT_TRUE(HeroUtil::IsUnlocked(HeroClass::hunter));
    EXPECT_FALSE(HeroUtil::IsUnlocked(HeroClass::mage));
    GiveXp(HeroClass::warrior, 449);
    EXPECT_FALSE(HeroUtil::IsUnlocked(HeroClass::mage));
    GiveXp(HeroClass::warrior, 1);
    EXPECT_TRUE(HeroUtil::IsUnlocked(HeroClass::mage));
    EXPECT_FALSE(HeroUtil::IsUnlocked(HeroClass::rogue)) << "the mage has no experience yet";
    GiveXp(HeroClass::mage, 450);
    EXPECT_TRUE(HeroUtil::IsUnlocked(HeroClass::rogue));
    EXPECT_FALSE(HeroUtil::IsUnlocked(HeroClass::necromancer));
}

struct BarCase
{
    const char* name;
    int startXp;
    int added;
    float expected;
};

TEST_F(HeroUtilTest, ExperienceBarCountsLevelsCrossedAndTheFillOfTheNext)
{
    const BarCase cases[] = {
        {"halfway through level 1", 300, 0, 0.5f},     {"crossing one level", 0, 300, 1.5f},
        {"crossing two levels exactly", 0, 450, 2.0f}, {"stops at the top level", 2000, 5000, 1.0f},
        {"already at the top", 2550, 100, 0.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Storage::Instance().ActiveSave = SaveData::CreateNewSave();
        GiveXp(HeroClass::priest, c.startXp);
        EXPECT_FLOAT_EQ(HeroUtil::GetCompletionPercentageAfterAddingXp(HeroClass::priest, c.added),
                        c.expected);
    }
}

TEST_F(HeroUtilTest, HealingPassesBeltThenCurseAbilitiesThenPerksWithoutAFloor)
{
    std::vector<std::string> order;
    auto beltTile = MakeTile<Item>("Charm");
    beltTile->AddEffect(std::make_shared<Adjuster>("belt", &order, -3));
    Carry(beltTile, 2);
    auto curse = MakeTile<Ability>("Hex");
    curse->IsCurse = true;
    curse->AddEffect(std::make_shared<Adjuster>("curse", &order, -4));
    Place(curse, 5);
    auto plainAbility = MakeTile<Ability>("Spark");
    plainAbility->AddEffect(std::make_shared<Adjuster>("plain", &order, -100));
    Place(plainAbility, 1);
    GivePerk(std::make_shared<Adjuster>("perk", &order, 1));
    EXPECT_EQ(HeroUtil::ModifyHealingAmount(&testing::RunProvider(), 2), -4);
    EXPECT_EQ(order, (std::vector<std::string>{"belt", "curse", "perk"}));
}

TEST_F(HeroUtilTest, DiscardRewardsStartAtOneGoldAndTwoHealthAndNeverGoNegative)
{
    auto tile = MakeTile<Item>("Junk");
    EXPECT_EQ(HeroUtil::GoldFromDiscard(tile.get()), 1);
    EXPECT_EQ(HeroUtil::HealthFromDiscard(tile.get()), 2);
    std::vector<std::string> order;
    tile->AddEffect(std::make_shared<Adjuster>("tile", &order, -5));
    auto drain = std::make_shared<Effect>();
    drain->AdjustHealthRecoveryFromDiscarding = [](int health, Tile*) { return health - 5; };
    tile->AddEffect(drain);
    EXPECT_EQ(HeroUtil::GoldFromDiscard(tile.get()), 0);
    EXPECT_EQ(HeroUtil::HealthFromDiscard(tile.get()), 0);
}

TEST_F(HeroUtilTest, DeckLimitGrowsWithClearedDungeonsAndIgnoresCurses)
{
    Meta().DungeonsCompleted = 3;
    EXPECT_EQ(HeroUtil::MaxDeckSize(&TheHero()), 16);
    EXPECT_EQ(HeroUtil::MaxDeckSize(nullptr), 0);
    Deck<Tile> deck;
    for (int i = 0; i < 16; ++i)
    {
        deck.AddCard(MakeTile<Item>("Card"));
    }
    auto curse = MakeTile<Ability>("Curse");
    curse->IsCurse = true;
    deck.AddCard(curse);
    EXPECT_TRUE(HeroUtil::IsDeckValid(&TheHero(), deck));
    deck.AddCard(MakeTile<Item>("OneTooMany"));
    EXPECT_FALSE(HeroUtil::IsDeckValid(&TheHero(), deck));
}

TEST_F(HeroUtilTest, ArmourFactorsRoundUp)
{
    class Brittle final : public Buff
    {
    public:
        Brittle() { Id = "Brittle"; }
        float ArmorMultiplier() const override { return 0.5f; }
    };
    TheHero().Buffs().Set("Brittle", std::make_shared<Brittle>());
    EXPECT_EQ(HeroUtil::CalculateArmorAfterBuffs(3, TheHero()), 2);
}

TEST_F(HeroUtilTest, QuickArmourCountsFromTheBeltEvenWhenNotWorn)
{
    std::vector<std::string> order;
    auto boots = MakeTile<Item>("Boots");
    boots->ItemType = ItemType::Armor;
    auto quick = std::make_shared<Adjuster>("boots", &order, 0);
    quick->quick = true;
    boots->AddEffect(quick);
    EXPECT_FALSE(HeroUtil::IsQuick(&testing::RunProvider()));
    Carry(boots, 0);
    EXPECT_TRUE(HeroUtil::IsQuick(&testing::RunProvider()));
}

TEST_F(HeroUtilTest, MonsterGoldPassesDungeonRunAndMonsterAdjustersWithoutAFloor)
{
    auto monster = MakeTile<Monster>("Goblin");
    EXPECT_EQ(Numbers::MonsterNumbers::GoldRewardForMonsterKill(monster.get()), 1);
    auto tax = std::make_shared<Effect>();
    tax->AdjustGoldCostFromDefeatingMonsters = [](int gold) { return gold - 3; };
    monster->AddEffect(tax);
    EXPECT_EQ(Numbers::MonsterNumbers::GoldRewardForMonsterKill(monster.get()), -2);
}

struct SpeedCase
{
    const char* name;
    bool victory;
    int seconds;
    int expected;
};

TEST_F(HeroUtilTest, SpeedBonusCountsWholeMinutesOfAVictoryOnly)
{
    const SpeedCase cases[] = {
        {"quick victory", true, 30 * 60 + 59, 60},
        {"slow victory", true, 95 * 60, 0},
        {"defeat", false, 60, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Meta().IsVictory = c.victory;
        Meta().ElapsedTicks = c.seconds * engine::TimeSpan::TICKS_PER_SECOND;
        EXPECT_EQ(ScoreUtil::GetSpeedBonus(Meta()), c.expected);
    }
}

} // namespace
} // namespace game
