/*
 * Runs damage and heal tasks against the fixture's hero and hand-made monsters, then compares hit
 * points, armour, the combat numbers shown and the hooks that were called. Two tests walk a table,
 * with one blow or one heal to a row; the hero and the text recorder outlive a row, so each loop
 * resets what it compares. The static Execute calls act at once, with their results read on the
 * next line. The last test queues a HealTask on the Timeline instead, to see it wait its turn.
 */
#include "core/Stat.h"
#include "core/Timeline.h"
#include "model/Buff.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "tasks/DealDamageTask.h"
#include "tasks/HealTask.h"
#include "tasks/PlayerDeathTask.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/BattleRecorders.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

using testing::Installed;
using testing::MakeTile;
using testing::TextRecorder;

// Counts what the healed unit's buffs and the perks hear.
class HealListener final : public Buff
{
public:
    HealListener() { Id = "HealListener"; }
    void AfterHeal(int amount) override { heard.push_back(amount); }
    std::vector<int> heard;
};

// A perk that shifts a heal by a fixed delta, which may be negative, and keeps the overheal
// amounts it is told of in the order they come.
class HealingModifier final : public Effect
{
public:
    explicit HealingModifier(int delta) : _delta(delta) {}
    int ModifyHealAmount(Provider* /*context*/, int amount) const override
    {
        return amount + _delta;
    }
    void OnOverheal(Provider* /*context*/, int amount) override { overheals.push_back(amount); }
    std::vector<int> overheals;

private:
    int _delta;
};

// A monster that notes when a blow was wholly blocked.
class NotingMonster final : public Monster
{
public:
    void OnAttackBlocked() override { ++blocked; }
    int blocked = 0;
};

class DamageAndHealTaskTest : public testing::BattleFixture
{
protected:
    // Block and armour are written straight to the fields, so a case controls both numbers without
    // any buff or item behind them.
    std::shared_ptr<NotingMonster> Goblin(int hp, int block, int armor)
    {
        auto monster = MakeTile<NotingMonster>("Goblin");
        monster->Hp = std::make_unique<Stat>(hp);
        monster->Block = block;
        monster->Armor = armor;
        return monster;
    }

    Installed<CombatTextPresenter, TextRecorder> texts;
};

struct BlowCase
{
    const char* name;
    int hp;
    int block;
    int armor;
    int blow;
    bool isPiercing;
    int expectedHp;
    int expectedArmor;
    const char* expectedText;
    int expectedBlocked;
};

TEST_F(DamageAndHealTaskTest, BlowsMeetBlockThenTheUnitsOwnArmour)
{
    // In the first row a blow of 7 loses 2 to block and 3 to armour, so 2 reach the hit points: 10
    // becomes 8 and the armour is spent. In the piercing row block still takes 5 of the 7, but the
    // remaining 2 pass the armour, which stays at 5.
    const BlowCase cases[] = {
        {"block and armour share a blow", 10, 2, 3, 7, false, 8, 0, "-2", 0},
        {"a blow wholly blocked is reported", 10, 5, 0, 3, false, 10, 0, "-0", 1},
        {"armour alone absorbing a blow is no block", 10, 0, 4, 3, false, 10, 1, "-0", 0},
        {"a blow of 0 is always blocked", 10, 0, 0, 0, false, 10, 0, "-0", 1},
        {"piercing from a plain attacker still meets block", 10, 5, 5, 7, true, 8, 5, "-0", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The recorder serves the whole loop and the check below compares its full list, so
        // numbers left from the row before would fail this one.
        texts->numbers.clear();
        auto monster = Goblin(c.hp, c.block, c.armor);
        DealDamageTask::Execute(monster.get(), &TheHero(), c.blow, c.isPiercing,
                                DamageType::Physical, false);
        EXPECT_EQ(monster->CurrentHp(), c.expectedHp);
        EXPECT_EQ(monster->Armor, c.expectedArmor);
        EXPECT_EQ(texts->numbers, std::vector<std::string>{c.expectedText});
        EXPECT_EQ(monster->blocked, c.expectedBlocked);
    }
}

TEST_F(DamageAndHealTaskTest, ADeathStartsOnlyWhenTheCallerAsks)
{
    auto monster = Goblin(3, 0, 0);
    // No attacker is given here. The blow of 5 is larger than the 3 hit points, and the result
    // stops at 0 instead of going to -2.
    DealDamageTask::Execute(monster.get(), nullptr, 5, false, DamageType::Physical, false);
    EXPECT_EQ(monster->CurrentHp(), 0);
    EXPECT_FALSE(monster->IsFinished()) << "the exchange's death check comes later";

    TheHero().Hp = std::make_unique<Stat>(4);
    // The last argument is now true, so the hero's death must already be processed when Execute
    // returns.
    DealDamageTask::Execute(&TheHero(), monster.get(), 9, false, DamageType::Physical, true);
    EXPECT_TRUE(TheHero().IsDeathProcessed());
}

struct HealCase
{
    const char* name;
    int hp;
    int amount;
    int modifier;
    int expectedHp;
    const char* expectedText;
    // An empty list means that OnOverheal must not be called at all, not that it is called with 0.
    std::vector<int> expectedOverheal;
};

TEST_F(DamageAndHealTaskTest, HeroHealingPassesItsModifiersAndReportsOverheal)
{
    // A heal of 5 at 18 of 20 lands 2 and reports 3 as overheal, yet the text shows the full 5.
    // With a modifier of -6 a heal of 2 would come to -4; it counts as 0, so the hero loses
    // nothing.
    const HealCase cases[] = {
        {"overheal beyond the maximum", 18, 5, 0, 20, "+5", {3}},
        {"a heal of 0 still shows and is heard", 10, 0, 0, 10, "+0", {}},
        {"a modifier adds to the heal", 10, 2, 3, 15, "+5", {}},
        {"a modifier that turns a heal negative heals nothing", 10, 2, -6, 10, "+0", {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        texts->numbers.clear();
        TheHero().Hp = std::make_unique<Stat>(c.hp, 20);
        // Without this the modifiers of earlier rows would stay on the hero and add to this row's
        // heal.
        TheHero().Perks.clear();
        auto modifier = std::make_shared<HealingModifier>(c.modifier);
        GivePerk(modifier);
        auto listener = std::make_shared<HealListener>();
        TheHero().Buffs().Set(listener->Id, listener);
        HealTask::Execute(&TheHero(), c.amount, nullptr, std::string());
        EXPECT_EQ(TheHero().CurrentHp(), c.expectedHp);
        EXPECT_EQ(texts->numbers, std::vector<std::string>{c.expectedText});
        EXPECT_EQ(modifier->overheals, c.expectedOverheal);
        // One notice is due in each row, also when the heal came to 0. Only the number of notices
        // is checked, not the amount heard.
        ASSERT_EQ(listener->heard.size(), 1u);
    }
}

TEST_F(DamageAndHealTaskTest, TheDeadAreNotHealedAndMonstersIgnoreTheHerosModifiers)
{
    // The +100 makes a leak easy to see: the dead hero would rise from 0, and the monster below
    // would end above 7.
    GivePerk(std::make_shared<HealingModifier>(100));
    TheHero().Hp = std::make_unique<Stat>(0, 20);
    HealTask::Execute(&TheHero(), 5, nullptr, std::string());
    EXPECT_EQ(TheHero().CurrentHp(), 0);
    EXPECT_TRUE(texts->numbers.empty());

    auto monster = Goblin(10, 0, 0);
    monster->Hp->SetCurrent(4);
    HealTask::Execute(monster.get(), 3, nullptr, std::string());
    EXPECT_EQ(monster->CurrentHp(), 7);
}

TEST_F(DamageAndHealTaskTest, QueuedHealPlaysInItsTurnAndCompletes)
{
    TheHero().Hp = std::make_unique<Stat>(5, 20);
    auto blocker = std::make_shared<Task>();
    // The action does nothing and does not complete the task, so the blocker holds the timeline
    // until NotifyCompletion is called by hand.
    blocker->SetAction([](Task&) {});
    Timeline::Instance().QueueAction(blocker);
    Timeline::Instance().QueueAction(std::make_shared<HealTask>(&TheHero(), 4, nullptr, ""));
    EXPECT_EQ(TheHero().CurrentHp(), 5) << "behind the running task";
    // Completing the blocker starts the queued heal within this same call; no frame is run before
    // the hit points are read.
    blocker->NotifyCompletion();
    EXPECT_EQ(TheHero().CurrentHp(), 9);
    EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0);
}

} // namespace
} // namespace game
