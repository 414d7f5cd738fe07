#include "audio/AudioHost.h"
#include "audio/GameBanks.h"
#include "audio/LoopingSoundManager.h"
#include "core/Stat.h"
#include "effects/abilities/monsters/Enrage.h"
#include "effects/abilities/monsters/Flying.h"
#include "effects/sound/FastAnimationsAmbienceControl.h"
#include "engine/audio/AudioSystem.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "tests/monsters/MonsterFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

class BattleTraitsTest : public MonsterFixture
{
protected:
    void SetUp() override
    {
        MonsterFixture::SetUp();
        LoopingSoundManager::Release();
        AudioHost::Install(&audio);
        InstallFastAnimationsAmbience();
        audio.LoadBank(GameBanks::MASTER_BANK, false);
        // Keeps the dungeon going whatever the monster under test does.
        Place("Skeleton", 0);
    }
    void TearDown() override
    {
        MonsterFixture::TearDown();
        LoopingSoundManager::Release();
        AudioHost::Install(nullptr);
    }

    bool IsSounding(engine::EventInstance instance) const
    {
        const engine::PlaybackState state = audio.GetPlaybackState(instance);
        return state == engine::PlaybackState::Playing || state == engine::PlaybackState::Starting;
    }

    static Enrage& RuleOf(const Monster& biker)
    {
        return dynamic_cast<Enrage&>(*biker.Specials.at(0));
    }

    engine::AudioSystem audio{engine::AudioSystem::Options{48000, 17}};
};

TEST_F(BattleTraitsTest, TheBikerHitsOneHarderAfterEveryRoundItSurvives)
{
    auto biker = Place("Biker", 4);
    EnterBattle(*biker);
    // Bash 5, a rest, Bash 5 + 2, then round again to Bash 5 + 3.
    const int expectedHp[] = {HERO_HP - 5, HERO_HP - 5, HERO_HP - 12, HERO_HP - 20};
    for (const int hp : expectedHp)
    {
        Fight(*biker);
        EXPECT_EQ(TheHero().CurrentHp(), hp);
    }
    EXPECT_EQ(biker->CurrentHp(), 6);
    EXPECT_EQ(RuleOf(*biker).DamageAmount(), 4);
}

TEST_F(BattleTraitsTest, TheBikersGrowlIsOneLoopThatRisesEachRound)
{
    auto biker = Place("Biker", 4);
    EnterBattle(*biker);
    Fight(*biker);
    const engine::EventInstance growl = RuleOf(*biker).Loop();
    ASSERT_TRUE(audio.IsValid(growl));
    EXPECT_TRUE(IsSounding(growl));
    EXPECT_EQ(audio.GetParameter(growl, Enrage::COUNTER_PARAMETER), 0.0f);
    Fight(*biker);
    EXPECT_EQ(RuleOf(*biker).Loop(), growl) << "the same loop, not a new one each round";
    EXPECT_EQ(audio.GetParameter(growl, Enrage::COUNTER_PARAMETER), 1.0f);
}

enum class Ending
{
    Flight,
    Death,
    DungeonGone,
};

class GrowlEndTest : public BattleTraitsTest, public ::testing::WithParamInterface<Ending>
{
};

TEST_P(GrowlEndTest, TheGrowlStopsAndIsReleasedWhenTheBattleEnds)
{
    auto biker = Place("Biker", 4);
    EnterBattle(*biker);
    Fight(*biker);
    const engine::EventInstance growl = RuleOf(*biker).Loop();
    ASSERT_TRUE(audio.IsValid(growl));

    switch (GetParam())
    {
    case Ending::Flight:
        Flee();
        break;
    case Ending::Death:
        Kill(*biker);
        break;
    case Ending::DungeonGone:
        CurrentRun::ClearDungeonState();
        Step();
        break;
    }
    EXPECT_FALSE(audio.IsValid(growl));
    EXPECT_FALSE(RuleOf(*biker).Loop());
}

INSTANTIATE_TEST_SUITE_P(Endings, GrowlEndTest,
                         ::testing::Values(Ending::Flight, Ending::Death, Ending::DungeonGone),
                         [](const auto& info)
                         {
                             switch (info.param)
                             {
                             case Ending::Flight:
                                 return std::string("Flight");
                             case Ending::Death:
                                 return std::string("Death");
                             default:
                                 return std::string("DungeonGone");
                             }
                         });

TEST_F(BattleTraitsTest, ASecondBattleWithTheBikerGrowlsAgainFromItsRage)
{
    auto biker = Place("Biker", 4);
    EnterBattle(*biker);
    Fight(*biker);
    Flee();
    ASSERT_FALSE(RuleOf(*biker).Loop());
    EnterBattle(*biker);
    Fight(*biker);
    const engine::EventInstance growl = RuleOf(*biker).Loop();
    ASSERT_TRUE(audio.IsValid(growl));
    EXPECT_TRUE(IsSounding(growl));
    EXPECT_EQ(audio.GetParameter(growl, Enrage::COUNTER_PARAMETER), 1.0f)
        << "the first battle's round carries over; the parting blow of the flight adds none";
}

enum class Round
{
    BothStand,
    MonsterFalls,
    HeroFalls,
};

struct RoundCase
{
    const char* name;
    const char* id;
    Round round;
    // After the round: whether the windrunner still flies, or the biker's rage.
    int rule;
};

class RoundRuleTest : public BattleTraitsTest, public ::testing::WithParamInterface<RoundCase>
{
};

// The rules that change after a round hear only rounds both fighters stand through: a round
// that ends the battle leaves them as they were.
TEST_P(RoundRuleTest, ARoundThatEndsTheBattleLeavesTheRuleAsItWas)
{
    const RoundCase& c = GetParam();
    TheHero().Hp = std::make_unique<Stat>(c.round == Round::HeroFalls ? 1 : HERO_HP);
    auto monster = Place(c.id, 4);
    SetHeroAttack(c.round == Round::MonsterFalls ? monster->CurrentHp() : 1);
    EnterBattle(*monster);
    Fight(*monster);
    ASSERT_EQ(monster->CurrentHp() == 0, c.round == Round::MonsterFalls);
    ASSERT_EQ(TheHero().CurrentHp() == 0, c.round == Round::HeroFalls);
    const auto& specials = monster->Specials;
    const int rule = std::string(c.id) == "Biker"
                         ? RuleOf(*monster).DamageAmount()
                         : static_cast<int>(std::count_if(
                               specials.begin(), specials.end(),
                               [](const auto& special)
                               { return dynamic_cast<const Flying*>(special.get()) != nullptr; }));
    EXPECT_EQ(rule, c.rule);
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, RoundRuleTest,
    ::testing::Values(
        RoundCase{"FlyingLiftsAfterARoundBothStand", "WindRunner", Round::BothStand, 0},
        RoundCase{"FlyingStaysWhenItsDiveIsItsLast", "WindRunner", Round::MonsterFalls, 1},
        RoundCase{"FlyingStaysWhenItsDiveKillsTheHero", "WindRunner", Round::HeroFalls, 1},
        RoundCase{"RageGrowsAfterARoundBothStand", "Biker", Round::BothStand, 1},
        RoundCase{"RageStaysWhenItsBashKillsTheHero", "Biker", Round::HeroFalls, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct TreantCase
{
    const char* name;
    int heroAttack;
    bool falls;
};

class TreantTest : public BattleTraitsTest, public ::testing::WithParamInterface<TreantCase>
{
};

TEST_P(TreantTest, FallsAtTheEndOfARoundThatLeavesItWithoutArmour)
{
    const TreantCase& c = GetParam();
    auto treant = Place("Treant", 4);
    SetHeroAttack(c.heroAttack);
    EnterBattle(*treant);
    Fight(*treant);
    EXPECT_EQ(TheHero().CurrentHp(), HERO_HP - 2) << "it struck back before it fell";
    EXPECT_EQ(treant->CurrentHp() == 0, c.falls);
    EXPECT_EQ(TheBoard().IndexOfTile(treant.get()) == -1, c.falls);
}

INSTANTIATE_TEST_SUITE_P(Armour, TreantTest,
                         ::testing::Values(TreantCase{"AllArmourGone", 12, true},
                                           TreantCase{"ArmourLeft", 11, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleTraitsTest, AnAutomatonBlowsItselfUpWithItsLastAttack)
{
    for (const char* id : {"Automaton", "AutomatonV2"})
    {
        SCOPED_TRACE(id);
        auto automaton = Place(id, 4);
        EnterBattle(*automaton);
        const int rounds = static_cast<int>(automaton->Attacks.size());
        for (int round = 0; round < rounds; ++round)
        {
            ASSERT_GT(automaton->CurrentHp(), 0) << "round " << round;
            Fight(*automaton);
        }
        EXPECT_EQ(automaton->CurrentHp(), 0);
        EXPECT_EQ(TheBoard().IndexOfTile(automaton.get()), -1);
        TheHero().Hp = std::make_unique<Stat>(HERO_HP);
    }
}

TEST_F(BattleTraitsTest, ASnotwulfBitesForItsPrintedDamageBesideAnother)
{
    Spawn("Nukadog", 5);
    auto snotwulf = Spawn("Nukadog", 4);
    EnterBattle(*snotwulf);
    Fight(*snotwulf);
    EXPECT_EQ(TheHero().CurrentHp(), HERO_HP - 2);
}

} // namespace
} // namespace game::testing
