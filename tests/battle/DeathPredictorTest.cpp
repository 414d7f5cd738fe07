/*
 * Checks that the outcome DeathPredictor::SyncBattle forecasts is the one the fight then produces.
 * The parameterised test builds one exchange from a table row, takes the forecast, checks the
 * death marks and fights, so the real exchange supplies the expected numbers. Further tests add
 * effects from selected belt tiles and the situations that give no forecast. The forecast has to
 * be taken before Fight, which changes the hit points it starts from.
 */
#include "rules/DeathPredictor.h"

#include "core/Stat.h"
#include "core/Timeline.h"
#include "effects/items/healing/Lifesteal.h"
#include "effects/items/weapons/BrassKnuckles.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Item.h"
#include "model/buffs/Poison.h"
#include "model/buffs/Stunned.h"
#include "presenters/headless/HeadlessBattleAnimations.h"
#include "tasks/AttackEnemyTask.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/BattleRecorders.h"
#include "tests/support/Shielded.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace game
{
namespace
{

using testing::EndRecorder;
using testing::Installed;
using testing::Shielded;

// Notes each death mark the forecast shows.
class MarkRecorder final : public HeadlessBattleAnimations
{
public:
    void ShowDeathIndicator(Unit& unit, bool shouldShow) override
    {
        // Marks are kept in the order they are shown; the agreement test reads the first as the
        // hero's and the second as the monster's.
        marks.push_back({&unit, shouldShow});
    }
    std::vector<std::pair<Unit*, bool>> marks;
};

// A poison of -1 means no poison at all, while 0 still puts a Poison buff on the unit, built with
// 0. A block of 0 means no Shielded buff.
struct ForecastCase
{
    const char* name;
    int heroHp;
    int heroAttack;
    int heroBlock;
    int heroPoison;
    int monsterHp;
    int monsterArmor;
    int monsterPoison;
    // A function rather than a finished list, so that each attack built from a case gets
    // AttackDetail objects of its own.
    std::function<std::vector<std::shared_ptr<AttackDetail>>()> parts;
    bool isMonsterStunned = false;
};

class DeathPredictorTest : public testing::BattleFixture
{
protected:
    // Some cases kill the hero, so a recorder takes the place of the screens that end a run.
    Installed<RunEndScreens, EndRecorder> endScreens;
};

using D = AttackDetail;

// Printed with the case's name when an agreement fails.
void PrintTo(const ForecastCase& c, std::ostream* out)
{
    *out << c.name;
}

// In the plain exchange the hero goes from 20 to 16 and the monster from 10 to 7. These results
// are not written in the table: a row holds only the starting state, and the fight decides what
// the forecast should have said.
const ForecastCase FORECAST_CASES[] = {
    {"a plain exchange", 20, 3, 0, -1, 10, 0, -1, [] { return std::vector{D::Attack(4)}; }},
    {"the hero kills first", 20, 5, 0, -1, 4, 0, -1, [] { return std::vector{D::Attack(9)}; }},
    {"the hero falls to the answer", 3, 2, 0, -1, 10, 0, -1,
     [] { return std::vector{D::Attack(5)}; }},
    {"a quick attack fells the hero first", 4, 9, 0, -1, 5, 0, -1,
     [] {
         return std::vector{D::Attack(5), D::Quick()};
     }},
    {"block swallows the answer", 20, 3, 4, -1, 10, 0, -1,
     [] {
         // The block of 4 meets the 3 and the 2 separately, so neither gets through. Added up
         // first, 5 against 4 would cost the hero a point.
         return std::vector{D::Attack(3), D::Attack(2)};
     }},
    {"piercing ignores block", 20, 3, 4, -1, 10, 0, -1,
     [] {
         // The piercing part applies to the attack as a whole: its 3 damage passes the block of 4
         // and leaves the hero at 17.
         return std::vector{D::Attack(3), D::Piercing()};
     }},
    {"armour softens the hero's blow", 20, 5, 0, -1, 10, 3, -1,
     [] { return std::vector{D::Attack(1)}; }},
    {"self-damage after the answer", 20, 3, 0, -1, 10, 0, -1,
     [] {
         // The monster pays 4 on top of the hero's 3, so it ends at 10 - 3 - 4 = 3, while the hero
         // ends at 18.
         return std::vector{D::Attack(2), D::SetSelfDamage(4)};
     }},
    {"poison kills the monster before it strikes", 20, 1, 0, -1, 2, 0, 0,
     [] { return std::vector{D::Attack(6)}; }},
    {"a poisoned hero at its poison's damage falls before striking", 2, 9, 0, 0, 10, 0, -1,
     [] { return std::vector{D::Attack(1)}; }},
    {"a quick monster killed by its poison deals nothing", 20, 3, 0, -1, 2, 0, 0,
     [] {
         return std::vector{D::Attack(7), D::Quick()};
     }},
    {"a quick poisonous attack lands its poison before the hero strikes", 20, 3, 0, -1, 10, 0, -1,
     [] {
         return std::vector{D::Attack(2), D::Poison(1), D::Quick()};
     }},
    {"a stunned quick monster strikes second and not at all", 20, 3, 0, -1, 10, 0, -1,
     [] {
         return std::vector{D::Attack(7), D::Quick()};
     },
     true},
};

class DeathPredictorAgreementTest : public DeathPredictorTest,
                                    public ::testing::WithParamInterface<ForecastCase>
{
};

// The forecast folds the same numbers the exchange uses, so both must end in the same place.
TEST_P(DeathPredictorAgreementTest, ForecastAgreesWithTheExchangeItPredicts)
{
    const ForecastCase& c = GetParam();
    Installed<BattleAnimations, MarkRecorder> marks;
    TheHero().Hp = std::make_unique<Stat>(c.heroHp, 20);
    TheHero().Attack = std::make_unique<Stat>(c.heroAttack);
    if (c.heroBlock > 0)
    {
        TheHero().Buffs().Set("Shielded", std::make_shared<Shielded>(c.heroBlock));
    }
    if (c.heroPoison >= 0)
    {
        TheHero().ApplyBuff(std::make_shared<Poison>(c.heroPoison));
    }
    // The monster keeps the lambda that builds its attacks, so the lambda captures a copy of the
    // function and not a reference to the case.
    const auto parts = c.parts;
    auto monster = AddMonster(
        "Monster", c.monsterHp, [parts] { return std::vector{MakeAttack(parts())}; }, 0);
    monster->Armor = c.monsterArmor;
    // The other monster keeps the dungeon going when the first dies.
    AddMonster("Bystander", 50, Hits({1}), 8);
    EnterBattle(*monster);
    if (c.monsterPoison >= 0)
    {
        monster->ApplyBuff(std::make_shared<Poison>(c.monsterPoison));
    }
    if (c.isMonsterStunned)
    {
        monster->ApplyBuff(std::make_shared<Stunned>());
    }
    // Setting up the battle may already have shown marks; clearing them leaves only the two that
    // the SyncBattle call below must show.
    marks->marks.clear();
    const auto outcome = DeathPredictor::SyncBattle(&testing::RunProvider());
    ASSERT_TRUE(outcome.has_value());
    ASSERT_EQ(marks->marks.size(), 2u);
    // A mark is expected for a unit that survives too, with false as its value, which is why there
    // are two marks in every case.
    EXPECT_EQ(marks->marks[0].second, outcome->HeroHp <= 0);
    EXPECT_EQ(marks->marks[1].second, outcome->MonsterHp <= 0);

    Fight(*monster);
    // The forecast may go below zero, such as 3 hit points against an attack of 5, while a real
    // unit stops at 0. Both sides are brought to the same floor before they are compared.
    EXPECT_EQ(TheHero().CurrentHp(), std::max(0, outcome->HeroHp));
    EXPECT_EQ(monster->CurrentHp(), std::max(0, outcome->MonsterHp));
}

// GoogleTest allows only letters, digits and underscores in these names. The case names contain
// spaces, so the index names the test and PrintTo supplies the readable name.
INSTANTIATE_TEST_SUITE_P(Exchanges, DeathPredictorAgreementTest,
                         ::testing::ValuesIn(FORECAST_CASES),
                         [](const auto& info) { return std::to_string(info.index); });

// Lifesteal on a selected belt tile heals after the blow, in the forecast as in the exchange.
TEST_F(DeathPredictorTest, LifestealOfTheSelectedTilesJoinsTheForecast)
{
    TheHero().Hp = std::make_unique<Stat>(10, 20);
    TheHero().Attack = std::make_unique<Stat>(3);
    auto fangs = testing::MakeTile<Item>("Fangs");
    fangs->AddEffect(std::make_shared<Lifesteal>(2));
    Carry(fangs, 0);
    auto monster = AddMonster("Goblin", 10, Hits({4}), 0);
    AddMonster("Bystander", 50, Hits({1}), 8);
    EnterBattle(*monster);
    TheBelt().SelectTile(fangs, true);

    const auto outcome = DeathPredictor::SyncBattle(&testing::RunProvider());
    ASSERT_TRUE(outcome.has_value());
    // The hero starts at 10, heals 2 and takes 4, which makes 8. A forecast that left out the
    // lifesteal would say 6.
    EXPECT_EQ(outcome->HeroHp, 8);
    Fight(*monster);
    EXPECT_EQ(TheHero().CurrentHp(), outcome->HeroHp);
    EXPECT_EQ(monster->CurrentHp(), outcome->MonsterHp);
}

// Makes the fighting unit strike first.
class QuickStep final : public Effect
{
public:
    // Worn together with the knuckles, this puts the hero's blow, and the stun that comes with it,
    // ahead of a monster that is quick as well.
    bool IsQuick() const override { return true; }
};

// Knuckles worn by a quick hero stun the monster as the hero strikes, so even a quick attack
// never lands; the forecast must see that before the blow.
TEST_F(DeathPredictorTest, AStunFromTheBeltKeepsAQuickAttackFromLanding)
{
    TheHero().Hp = std::make_unique<Stat>(20, 20);
    TheHero().Attack = std::make_unique<Stat>(3);
    auto knuckles = testing::MakeTile<Item>("Knuckles");
    knuckles->AddEffect(std::make_shared<BrassKnuckles>());
    knuckles->AddEffect(std::make_shared<QuickStep>());
    Carry(knuckles, 0);
    auto monster = AddMonster(
        "Goblin", 10,
        [] {
            return std::vector{MakeAttack({D::Attack(7), D::Quick()})};
        },
        0);
    AddMonster("Bystander", 50, Hits({1}), 8);
    EnterBattle(*monster);
    TheBelt().SelectTile(knuckles, true);

    const auto outcome = DeathPredictor::SyncBattle(&testing::RunProvider());
    ASSERT_TRUE(outcome.has_value());
    // The attack of 7 must not land, so the hero keeps all 20, while the monster takes the blow of
    // 3 and drops from 10 to 7.
    EXPECT_EQ(outcome->HeroHp, 20);
    EXPECT_EQ(outcome->MonsterHp, 7);
    Fight(*monster);
    EXPECT_EQ(TheHero().CurrentHp(), outcome->HeroHp);
    EXPECT_EQ(monster->CurrentHp(), outcome->MonsterHp);
}

TEST_F(DeathPredictorTest, NoForecastWhileAnExchangeIsQueuedOrWithoutABattle)
{
    EXPECT_FALSE(DeathPredictor::SyncBattle(&testing::RunProvider()).has_value());
    auto monster = AddMonster("Goblin", 10, Hits({1}), 4);
    EnterBattle(*monster);
    // Shows that this battle does give a forecast, so the refusal further down can only come from
    // the queued attack.
    ASSERT_TRUE(DeathPredictor::SyncBattle(&testing::RunProvider()).has_value());
    // The unfinished blocker keeps the attack waiting in the queue; without it the attack could
    // already have run when the forecast is asked for.
    auto blocker = std::make_shared<Task>();
    blocker->SetAction([](Task&) {});
    Timeline::Instance().QueueAction(blocker);
    Timeline::Instance().QueueAction(std::make_shared<AttackEnemyTask>(
        &TheHero(), monster.get(), &TheBelt(), &testing::RunProvider(), true));
    EXPECT_FALSE(DeathPredictor::SyncBattle(&testing::RunProvider()).has_value());
    // The successful call above had an outcome, so a refused forecast must also empty the stored
    // one and not leave old numbers behind.
    EXPECT_FALSE(DeathPredictor::LastOutcome.has_value());
    // The queued attack holds plain pointers to the hero, the monster and the belt, so it is let
    // through and played out while they still exist.
    blocker->NotifyCompletion();
    Settle();
}

} // namespace
} // namespace game
