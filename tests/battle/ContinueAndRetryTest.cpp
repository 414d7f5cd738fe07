#include "content/Dungeons.h"
#include "content/HeroFactory.h"
#include "core/KeyboardManager.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/TimerObject.h"
#include "effects/abilities/modifiers/BossRushDeckSize.h"
#include "effects/base/triggers/WhenDungeonStarts.h"
#include "effects/items/gold/GainGold.h"
#include "engine/Files.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/Reward.h"
#include "model/SubDungeon.h"
#include "presenters/BetweenDungeonScreens.h"
#include "presenters/OnlineDialogs.h"
#include "presenters/headless/HeadlessBetweenDungeonScreens.h"
#include "presenters/headless/HeadlessOnlineDialogs.h"
#include "rules/DailyChallengeUtil.h"
#include "rules/DungeonUtil.h"
#include "rules/ResumeGame.h"
#include "rules/Retry.h"
#include "rules/RunModifiers.h"
#include "rules/Zozedirudu.h"
#include "tasks/MonsterViewActions.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/Installed.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

class ScreenRecorder final : public HeadlessBetweenDungeonScreens
{
public:
    void ShowUpgradeBar(const std::function<void()>& /*go*/) override
    {
        ++bottomBars;
        const GameState* meta = CurrentRun::Meta();
        barIndex = meta != nullptr ? meta->CurrentDungeonIndex : -1;
    }
    void ShowPerkSelection(const std::function<void()>& finished,
                           const std::function<void()>& /*closed*/) override
    {
        ++perkChoices;
        finished();
    }
    int bottomBars = 0;
    int perkChoices = 0;
    // The run's dungeon index when the bar came up.
    int barIndex = -1;
};

// A reward that stays open until the test finishes it.
class PendingReward final : public Reward
{
public:
    PendingReward() { Id = "Pending"; }
    void Resolve() override { ++resolved; }
    void WaitForCompletion(const std::function<void()>& whenDone) override { _whenDone = whenDone; }
    void Finish()
    {
        IsCompleted = true;
        if (_whenDone)
        {
            _whenDone();
        }
    }
    int resolved = 0;

private:
    std::function<void()> _whenDone;
};

class ContinueAndRetryTest : public testing::BattleFixture
{
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        HeroFactory::SetBuilderLookup(
            [](HeroClass heroClass) -> HeroFactory::Builder
            {
                return [heroClass]
                {
                    auto hero = std::make_unique<Hero>();
                    hero->HeroClass = heroClass;
                    hero->Hp = std::make_unique<Stat>(20);
                    return hero;
                };
            });
        Dungeons::SetBuilderLookup(
            [](const std::string& id) -> Dungeons::Builder
            {
                return [id]
                {
                    auto dungeon = std::make_unique<SubDungeon>();
                    dungeon->Id = id;
                    dungeon->Tier = std::stoi(id.substr(1));
                    return dungeon;
                };
            });
        Zozedirudu::SetSubDungeonSource(
            []
            {
                std::vector<std::unique_ptr<SubDungeon>> dungeons;
                for (int tier = 0; tier < 9; ++tier)
                {
                    dungeons.push_back(Dungeons::SubDungeonById("T" + std::to_string(tier)));
                }
                return dungeons;
            });
        BetweenDungeonScreens::Slot::Install(std::make_unique<ScreenRecorder>());
    }
    void TearDown() override
    {
        BetweenDungeonScreens::Slot::Install(nullptr);
        Zozedirudu::SetSubDungeonSource({});
        BattleFixture::TearDown();
    }
};

TEST_F(ContinueAndRetryTest, ASavedRunBetweenDungeonsContinuesWhereItStopped)
{
    Meta().Hero = HeroFactory::CreateHero(HeroClass::rogue);
    auto journey = std::make_unique<Journey>();
    journey->Id = Journey::STANDARD_ID;
    journey->Dungeons.push_back(Dungeons::SubDungeonById("T0"));
    journey->Dungeons.push_back(Dungeons::SubDungeonById("T1"));
    journey->Dungeons[0]->IsCompleted = true;
    auto treasure = std::make_unique<LocationTreasure>(3);
    journey->Dungeons[0]->Rewards.push_back(std::move(treasure));
    Meta().CurrentJourney = std::move(journey);
    Meta().CurrentDungeonIndex = 1;
    Meta().DungeonsCompleted = 1;
    Meta().ElapsedTicks = 123456789;
    CurrentRun::Instance().SetDungeonState(nullptr);
    ASSERT_TRUE(engine::Files::WriteAllTextAtomic(CurrentRun::GetPersistentFilePath(),
                                                  CurrentRun::Instance().AsJson())
                    .ok);
    CurrentRun::ClearDungeonState();

    ResumeGame::Resume();
    Settle();
    ASSERT_NE(CurrentRun::Meta(), nullptr);
    EXPECT_EQ(CurrentRun::Dungeon(), nullptr);
    EXPECT_EQ(Meta().Hero->HeroClass, HeroClass::rogue);
    EXPECT_EQ(Meta().CurrentDungeonIndex, 1);
    EXPECT_EQ(TimerObject::Instance().ElapsedTime(), 123456789) << "the play clock goes on";
    EXPECT_TRUE(KeyboardManager::Instance().IsCancelEnabled);
    EXPECT_EQ(static_cast<ScreenRecorder&>(BetweenDungeonScreens::Get()).bottomBars, 1);
}

// A run is saved on its way into a dungeon too (a quit while the journey map is up, before the
// dungeon has its hero): the file reads back, and the continue goes in again.
TEST_F(ContinueAndRetryTest, ARunSavedOnItsWayIntoADungeonGoesInOnContinue)
{
    Meta().Hero = HeroFactory::CreateHero(HeroClass::hunter);
    auto journey = std::make_unique<Journey>();
    journey->Id = Journey::STANDARD_ID;
    journey->Dungeons.push_back(Dungeons::SubDungeonById("T0"));
    journey->Dungeons.push_back(Dungeons::SubDungeonById("T1"));
    Meta().CurrentJourney = std::move(journey);
    Meta().CurrentDungeonIndex = 0;
    CurrentRun::BeginNewDungeon();
    ASSERT_TRUE(CurrentRun::Dungeon()->IsNotYetBegun());
    ASSERT_TRUE(engine::Files::WriteAllTextAtomic(CurrentRun::GetPersistentFilePath(),
                                                  CurrentRun::Instance().AsJson())
                    .ok);
    CurrentRun::ClearDungeonState();

    ResumeGame::Resume();
    Settle();
    ASSERT_NE(CurrentRun::Meta(), nullptr) << "the run was read back";
    ASSERT_NE(CurrentRun::Dungeon(), nullptr);
    EXPECT_EQ(Meta().CurrentDungeonIndex, 0);
    ASSERT_NE(CurrentRun::Dungeon()->Hero, nullptr) << "departing from the map began the dungeon";
    EXPECT_EQ(CurrentRun::Dungeon()->Hero->HeroClass, HeroClass::hunter);
    EXPECT_FALSE(CurrentRun::Dungeon()->IsNotYetBegun());
}

TEST_F(ContinueAndRetryTest, OpenRewardsOfTheLastDungeonComeBeforeTheBottomBar)
{
    Meta().Hero = HeroFactory::CreateHero(HeroClass::rogue);
    auto journey = std::make_unique<Journey>();
    journey->Dungeons.push_back(Dungeons::SubDungeonById("T0"));
    journey->Dungeons.push_back(Dungeons::SubDungeonById("T1"));
    auto pending = std::make_unique<PendingReward>();
    PendingReward* reward = pending.get();
    journey->Dungeons[0]->Rewards.push_back(std::move(pending));
    Meta().CurrentJourney = std::move(journey);
    Meta().CurrentDungeonIndex = 1;
    CurrentRun::Instance().SetDungeonState(nullptr);

    ResumeGame::ResumePostDungeon();
    auto& screens = static_cast<ScreenRecorder&>(BetweenDungeonScreens::Get());
    EXPECT_EQ(reward->resolved, 1);
    EXPECT_EQ(screens.bottomBars, 0) << "the bar waits for the reward";
    reward->Finish();
    Settle();
    EXPECT_EQ(screens.bottomBars, 1);
}

// However the run reaches the phase between dungeons, the cleared dungeon's rewards are
// resolved one after the other, and only then is the bar set up.
class RewardsRoadTest : public ContinueAndRetryTest, public ::testing::WithParamInterface<bool>
{
protected:
    bool IsContinued() const { return GetParam(); }
};

TEST_P(RewardsRoadTest, TheClearedDungeonsRewardsComeBeforeTheBar)
{
    Meta().Hero = HeroFactory::CreateHero(HeroClass::rogue);
    auto journey = std::make_unique<Journey>();
    journey->Dungeons.push_back(Dungeons::SubDungeonById("T0"));
    journey->Dungeons.push_back(Dungeons::SubDungeonById("T1"));
    auto pending = std::make_unique<PendingReward>();
    PendingReward* reward = pending.get();
    journey->Dungeons[0]->Rewards.push_back(std::move(pending));
    journey->Dungeons[0]->Rewards.push_back(std::make_unique<Academy>());
    const Reward* academy = journey->Dungeons[0]->Rewards.back().get();
    Meta().CurrentJourney = std::move(journey);
    if (IsContinued())
    {
        Meta().CurrentDungeonIndex = 1;
        Meta().DungeonsCompleted = 1;
        CurrentRun::Instance().SetDungeonState(nullptr);
        ResumeGame::ResumePostDungeon();
        Step();
    }
    else
    {
        DungeonUtil::SetupDefaultProcessors();
        Dungeon().DungeonDeck.Empty();
        TheHero().Attack = std::make_unique<Stat>(5);
        auto last = AddMonster("Rat", 2, Hits({1}), 4);
        EnterBattle(*last);
        // The fight button without settling: the open reward keeps the timeline busy.
        MonsterViewActions::RightActionSelected(*last);
        for (double waited = 0.0; waited < 3.0; waited += FRAME)
        {
            Step();
        }
        ASSERT_EQ(CurrentRun::Dungeon(), nullptr) << "the dungeon is cleared";
    }

    auto& screens = static_cast<ScreenRecorder&>(BetweenDungeonScreens::Get());
    EXPECT_EQ(reward->resolved, 1);
    EXPECT_EQ(screens.perkChoices, 0) << "one reward at a time";
    EXPECT_EQ(screens.bottomBars, 0) << "the bar waits for the rewards";
    reward->Finish();
    Settle();
    EXPECT_EQ(screens.perkChoices, 1);
    EXPECT_TRUE(academy->IsCompleted);
    EXPECT_EQ(screens.bottomBars, 1);
    EXPECT_EQ(screens.barIndex, 1) << "the bar belongs to the phase before the next dungeon";
}

INSTANTIATE_TEST_SUITE_P(Roads, RewardsRoadTest, ::testing::Values(false, true),
                         [](const auto& info)
                         { return std::string(info.param ? "Continued" : "Live"); });

TEST_F(ContinueAndRetryTest, RetryingAStandardRunKeepsClassAndPrestigeAndDrawsANewJourney)
{
    Meta().Hero = HeroFactory::CreateHero(HeroClass::necromancer);
    Meta().PrestigeLevel = 3;
    Meta().HasEnded = true;
    Meta().MonstersDefeated = 7;

    Retry::Do(12345);
    Settle();
    GameState* run = CurrentRun::Meta();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->MonstersDefeated, 0) << "a fresh run state";
    EXPECT_FALSE(run->HasEnded);
    ASSERT_NE(run->Hero, nullptr);
    EXPECT_EQ(run->Hero->HeroClass, HeroClass::necromancer);
    EXPECT_EQ(run->PrestigeLevel, 3);
    ASSERT_NE(run->CurrentJourney, nullptr);
    EXPECT_EQ(run->CurrentJourney->Dungeons.size(), 9u);
}

// Counts the requests to put the main menu's column away.
class MenuColumnWatch final : public HeadlessOnlineDialogs
{
public:
    void DismissMainMenuButtons() override { ++dismissals; }
    int dismissals = 0;
};

TEST_F(ContinueAndRetryTest, RetryingOnTodaysSeedPlaysTodaysChallengeAgain)
{
    testing::Installed<OnlineDialogs, MenuColumnWatch> dialogs;
    Meta().Hero = HeroFactory::CreateHero(HeroClass::warrior);
    Meta().HasEnded = true;
    const int today = DailyChallengeUtil::TodaysSeed();

    Retry::Do(today);
    Settle();
    GameState* run = CurrentRun::Meta();
    ASSERT_NE(run, nullptr);
    ASSERT_NE(run->CustomModifiers, nullptr);
    EXPECT_TRUE(run->CustomModifiers->IsExplicitSeed);
    EXPECT_EQ(run->Seed, today);
    ASSERT_NE(run->Hero, nullptr);
    EXPECT_EQ(run->Hero->HeroClass, DailyChallengeUtil::TodaysHero());
    EXPECT_EQ(dialogs->dismissals, 1) << "the day's challenge takes over from the menu";
}

TEST_F(ContinueAndRetryTest, RetryingAModifierRunKeepsTheModifierWithTheGivenSeed)
{
    Meta().Hero = HeroFactory::CreateHero(HeroClass::priest);
    Meta().CustomModifiers = std::make_unique<UnidentifiedLoot>();
    Meta().HasEnded = true;

    Retry::Do(777);
    Settle();
    GameState* run = CurrentRun::Meta();
    ASSERT_NE(run, nullptr);
    ASSERT_NE(run->CustomModifiers, nullptr);
    EXPECT_FALSE(run->CustomModifiers->CanViewVelkinsNotes) << "the same modifier";
    EXPECT_EQ(run->Seed, 777);
    ASSERT_NE(run->Hero, nullptr);
    EXPECT_EQ(run->Hero->HeroClass, HeroClass::priest);
}

// Whatever a run's set-up added to its modifier belongs to that run: a retry sets the modifier up
// afresh, so boss mode brings its boss-rush rules once more, not once more per retry.
TEST_F(ContinueAndRetryTest, RetryingABossModeRunSetsItsRulesUpAfresh)
{
    const auto deckRules = []
    {
        const auto& effects = CurrentRun::Meta()->GlobalEffectsReadOnly();
        return std::count_if(effects.begin(), effects.end(),
                             [](const auto& effect)
                             { return dynamic_cast<BossRushDeckSize*>(effect.get()) != nullptr; });
    };
    for (const bool bossRush : {true, false})
    {
        SCOPED_TRACE(bossRush ? "boss rush" : "a modifier in boss mode");
        std::unique_ptr<DailyChallenge> modifier;
        if (bossRush)
        {
            modifier = std::make_unique<BossRush>();
        }
        else
        {
            modifier = std::make_unique<UnidentifiedLoot>();
            modifier->UseBossMode = true;
        }
        Meta().Hero = HeroFactory::CreateHero(HeroClass::priest);
        Meta().CustomModifiers = std::move(modifier);
        Meta().HasEnded = true;
        Retry::Do(777);
        Settle();
        const long first = deckRules();
        ASSERT_GE(first, 1);

        CurrentRun::Meta()->HasEnded = true;
        Retry::Do(778);
        Settle();
        ASSERT_NE(CurrentRun::Meta(), nullptr);
        EXPECT_EQ(deckRules(), first);
        EXPECT_EQ(CurrentRun::Meta()->CurrentJourney->Dungeons.size(), 5u);
    }
}

// A run that ended inside a dungeon never heard that dungeon end; a retry must not inherit
// that, or the explorer's dungeon-start helps would skip the new run's first dungeon.
TEST_F(ContinueAndRetryTest, RetryingAnExplorerRunGivesItsHelpsInTheFirstDungeonAgain)
{
    auto explorer = std::make_unique<CustomChallenge>();
    explorer->Mods.push_back(std::make_shared<WhenDungeonStarts>(std::make_shared<GainGold>(4)));
    Meta().Hero = HeroFactory::CreateHero(HeroClass::priest);
    for (auto& effect : explorer->GetMods())
    {
        Meta().AddGlobalEffect(effect);
    }
    Meta().CustomModifiers = std::move(explorer);
    Effect::NotifyOnDungeonStarted();
    Settle();
    ASSERT_EQ(Dungeon().Gold, 4);
    Meta().HasEnded = true;

    Retry::Do(777);
    Settle();
    ASSERT_NE(CurrentRun::Dungeon(), nullptr);
    // Heard at most once per dungeon, whether or not the map has already started it.
    Effect::NotifyOnDungeonStarted();
    Settle();
    EXPECT_EQ(CurrentRun::Dungeon()->Gold, 4) << "the test dungeons bring no gold of their own";
}

} // namespace
} // namespace game
