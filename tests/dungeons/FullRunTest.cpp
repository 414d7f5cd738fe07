#include "core/ActionTask.h"
#include "core/Stat.h"
#include "core/Task.h"
#include "core/Timeline.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "presenters/DraftScreen.h"
#include "tests/dungeons/ScriptedRun.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/RunFixture.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace game::testing
{
namespace
{

// The real catalogue on a headless engine, with a data folder of its own (a run's end deletes
// the run save).
class FullRunTest : public EngineFixture
{
protected:
    // Plays the plain hero fairly on the seeds from 1 and checks every journey ends cleanly,
    // printing the share of victories.
    void PlayPlainJourneys(HeroClass heroClass, const char* name, int seeds,
                           const std::string& knownMissing = {});

    void SetUp() override
    {
        EngineFixture::SetUp();
        ResetProcessState();
        InstallHeadlessPresenters();
        _dataFolder.emplace();
        run.Install();
    }

    void TearDown() override
    {
        run.Uninstall();
        InstallHeadlessPresenters();
        ResetProcessState();
        _dataFolder.reset();
        EngineFixture::TearDown();
    }

    scripted::ScriptedRun run;

private:
    std::optional<TempDataFolder> _dataFolder;
};

// A weak hero is played as it comes: its run ends in victory, or with its death in the first
// dungeon it does not clear. A hardy one enters every dungeon with hit points and attack to
// spare and clears the whole journey. Either way no battle and no run may go on for ever, and
// no task may fail on the way.
TEST_F(FullRunTest, AScriptedPlayerTakesTheStandardJourneyToItsEnd)
{
    struct Case
    {
        std::int32_t seed;
        HeroClass heroClass;
        bool isHardy;
    };
    for (const Case& c : {Case{1, HeroClass::warrior, false}, Case{2026, HeroClass::rogue, false},
                          Case{1, HeroClass::warrior, true}, Case{77, HeroClass::priest, true},
                          Case{-5, HeroClass::mage, true}, Case{9, HeroClass::hunter, true}})
    {
        SCOPED_TRACE(std::to_string(c.seed) + (c.isHardy ? " hardy" : ""));
        const scripted::Outcome outcome = run.Play(c.seed, c.heroClass, c.isHardy);
        EXPECT_EQ(outcome.stuck, "");
        EXPECT_EQ(outcome.failure, "");
        ASSERT_EQ(outcome.journey.size(), 9u);
        EXPECT_EQ(outcome.journey.back(), "Zozedirudu");
        EXPECT_TRUE(outcome.hasEnded);
        EXPECT_GT(outcome.battles, 0);
        // Victory exactly when every dungeon of the journey was cleared, defeat by death.
        EXPECT_EQ(outcome.isVictory, outcome.dungeonsCompleted == 9) << outcome.dungeonsCompleted;
        EXPECT_NE(outcome.isVictory, outcome.heroDied);
        EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0) << "a task is still waiting";
        EXPECT_TRUE(DraftScreen::Open().empty()) << "a choose-one screen is left on show";
        // Every dungeon entered was dealt from its table: its own cards and the hero's.
        for (std::size_t i = 0; i < outcome.entered.size(); ++i)
        {
            EXPECT_EQ(outcome.entered[i].first, outcome.journey.at(i));
            EXPECT_GT(outcome.entered[i].second, 0);
        }
        if (c.isHardy)
        {
            EXPECT_TRUE(outcome.isVictory);
            EXPECT_EQ(outcome.entered.size(), 9u);
        }
        else if (!outcome.isVictory)
        {
            EXPECT_EQ(outcome.entered.size(),
                      static_cast<std::size_t>(outcome.dungeonsCompleted + 1))
                << "the hero fell in the dungeon it had entered last";
        }
        Timeline::Instance().ClearQueue();
    }
}

// What the scripted player must not let pass: a battle whose monster always recovers and never
// hurts, and a task that throws on the way (the timeline goes on past it).
TEST_F(FullRunTest, ABattleThatNeverEndsOrAFailingTaskIsReported)
{
    run.beforeRound = [](Monster& monster)
    {
        monster.Hp->SetMax(1000000);
        monster.Hp->SetToMax();
        CurrentRun::Dungeon()->Hero->Hp->SetToMax();
    };
    const scripted::Outcome endless = run.Play(1, HeroClass::warrior, false);
    EXPECT_NE(endless.stuck.find("never ended"), std::string::npos) << endless.stuck;
    EXPECT_EQ(endless.failure, "");
    Timeline::Instance().ClearQueue();

    // A task that throws, and an action that throws, once each in a run that goes on.
    for (const bool isAction : {false, true})
    {
        SCOPED_TRACE(isAction ? "an action" : "a task");
        bool thrown = false;
        run.beforeRound = [&thrown, isAction](Monster&)
        {
            if (std::exchange(thrown, true))
            {
                return;
            }
            const auto fail = [] { throw std::runtime_error("a task that fails"); };
            if (isAction)
            {
                Timeline::Instance().QueueAction(std::make_shared<ActionTask>(fail));
            }
            else
            {
                auto task = std::make_shared<Task>();
                task->SetAction([fail](Task&) { fail(); });
                Timeline::Instance().QueueAction(task);
            }
        };
        const scripted::Outcome failed = run.Play(1, HeroClass::warrior, true);
        EXPECT_NE(failed.failure.find("a task that fails"), std::string::npos) << failed.failure;
        Timeline::Instance().ClearQueue();
    }
    run.beforeRound = nullptr;
}

// The plain warrior with its real numbers, played fairly over a fixed set of seeds: every run
// ends, by victory or by its death in the dungeon it entered last, nothing it meets is missing
// from the catalogue and nothing is left waiting. The share of victories is printed, so that a
// change to the content or the rules shows in it.
void FullRunTest::PlayPlainJourneys(HeroClass heroClass, const char* name, int seeds,
                                    const std::string& knownMissing)
{
    const int SEEDS = seeds;
    int victories = 0;
    int dungeons = 0;
    int uses = 0;
    int flights = 0;
    for (std::int32_t seed = 1; seed <= SEEDS; ++seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const scripted::Outcome outcome = run.Play(seed, heroClass, false);
        EXPECT_EQ(outcome.stuck, "");
        EXPECT_EQ(outcome.failure, "");
        for (const std::string& missing : outcome.missingTiles)
        {
            EXPECT_EQ(missing, knownMissing);
        }
        EXPECT_TRUE(outcome.hasEnded);
        EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0) << "a task is still waiting";
        EXPECT_TRUE(DraftScreen::Open().empty()) << "a choose-one screen is left on show";
        EXPECT_NE(outcome.isVictory, outcome.heroDied);
        if (!outcome.isVictory)
        {
            EXPECT_EQ(outcome.entered.size(),
                      static_cast<std::size_t>(outcome.dungeonsCompleted + 1));
        }
        victories += outcome.isVictory ? 1 : 0;
        dungeons += outcome.dungeonsCompleted;
        uses += outcome.uses;
        flights += outcome.flights;
        Timeline::Instance().ClearQueue();
    }
    // The player wears, aims and presses what its belt holds, and walks away from a fight the
    // forecast says it loses.
    EXPECT_GT(uses, SEEDS);
    EXPECT_GT(flights, 0);
    const double winRate = static_cast<double>(victories) / SEEDS;
    RecordProperty(std::string(name) + "_win_rate", std::to_string(winRate));
    std::cout << "plain " << name << ": " << victories << " of " << SEEDS << " journeys won, "
              << static_cast<double>(dungeons) / SEEDS << " dungeons cleared a run, "
              << static_cast<double>(uses) / SEEDS << " uses and "
              << static_cast<double>(flights) / SEEDS << " flights a run\n";
}

TEST_F(FullRunTest, APlainWarriorPlayedFairlyEndsEveryJourneyCleanly)
{
    PlayPlainJourneys(HeroClass::warrior, "warrior", 40);
}

// The hunter fights beside her companion and the priest changes form; their journeys end as
// cleanly.
TEST_F(FullRunTest, APlainHunterAndAPlainPriestPlayedFairlyEndEveryJourneyCleanly)
{
    PlayPlainJourneys(HeroClass::hunter, "hunter", 20);
    // Her hammer comes with the second item set.
    PlayPlainJourneys(HeroClass::priest, "priest", 20, "HolyHammer");
}

TEST_F(FullRunTest, TheSameSeedReplaysTheSameRun)
{
    const scripted::Outcome first = run.Play(4242, HeroClass::warrior, true);
    Timeline::Instance().ClearQueue();
    const scripted::Outcome second = run.Play(4242, HeroClass::warrior, true);
    EXPECT_EQ(first.journey, second.journey);
    EXPECT_EQ(first.dungeonsCompleted, second.dungeonsCompleted);
    EXPECT_EQ(first.battles, second.battles);
    EXPECT_EQ(first.actions, second.actions);
    EXPECT_EQ(first.isVictory, second.isVictory);
    EXPECT_EQ(first.entered, second.entered);
}

} // namespace
} // namespace game::testing
