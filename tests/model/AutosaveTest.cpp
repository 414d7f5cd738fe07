#include "core/Task.h"
#include "core/Timeline.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "model/AutosaveManager.h"
#include "model/BattleState.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/RunSave.h"
#include "tests/model/RunSaveTestSupport.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

using std::chrono::milliseconds;
constexpr const char* FILE_NAME = "current_run.json";

class BackgroundSaveTest : public RunSaveFixture
{
protected:
    void SetUp() override
    {
        RunSaveFixture::SetUp();
        InstallMidDungeonRun();
    }

    std::shared_future<RunSaveResult> StartSave(RunSave::Occasion occasion,
                                                std::function<void()> then = {})
    {
        return RunSave::AsyncSave(occasion, GetEngine().GetMainThreadQueue(), timer,
                                  std::move(then));
    }

    // Lets the save's busy checks pass one after the other.
    void PassBusyChecks(int count)
    {
        for (int i = 1; i <= count; ++i)
        {
            timer->WaitForSleeps(static_cast<std::size_t>(i));
            timer->Advance(RunSave::BUSY_CHECK_INTERVAL);
        }
    }

    bool IsSaved() const
    {
        RunSave::Flush();
        return ReadDataFile(FILE_NAME).has_value();
    }

    std::shared_ptr<Task> QueueStuckTask()
    {
        auto task = std::make_shared<Task>();
        task->SetAction([](Task&) {});
        Timeline::Instance().QueueAction(task);
        return task;
    }
};

TEST_F(BackgroundSaveTest, SavesAtOnceWhenTheTimelineIsIdle)
{
    const RunSaveResult result = Await(StartSave(RunSave::Occasion::Autosave));
    EXPECT_EQ(result.outcome, RunSaveOutcome::Written) << result.message;
    EXPECT_TRUE(timer->Sleeps().empty());
    EXPECT_TRUE(IsSaved());
}

struct BusyCase
{
    std::string name;
    RunSave::Occasion occasion;
    // Whether the queue empties during the last of the waits.
    bool isIdleAfterTheWaits;
    RunSaveOutcome expected;
};

class BackgroundSaveBusyTest : public BackgroundSaveTest,
                               public ::testing::WithParamInterface<BusyCase>
{
};

TEST_P(BackgroundSaveBusyTest, LooksAgainAfterTheLastWait)
{
    const BusyCase& c = GetParam();
    std::shared_ptr<Task> task = QueueStuckTask();
    std::shared_future<RunSaveResult> saved = StartSave(c.occasion);
    PassBusyChecks(RunSave::BUSY_CHECKS - 1);
    timer->WaitForSleeps(RunSave::BUSY_CHECKS);
    if (c.isIdleAfterTheWaits)
    {
        task->NotifyCompletion();
    }
    timer->Advance(RunSave::BUSY_CHECK_INTERVAL);

    const RunSaveResult result = Await(saved);
    EXPECT_EQ(result.outcome, c.expected) << result.message;
    EXPECT_EQ(timer->Sleeps(),
              std::vector<milliseconds>(RunSave::BUSY_CHECKS, RunSave::BUSY_CHECK_INTERVAL));
    EXPECT_EQ(IsSaved(), c.expected == RunSaveOutcome::Written);
    task->NotifyCompletion();
}

INSTANTIATE_TEST_SUITE_P(
    Occasions, BackgroundSaveBusyTest,
    ::testing::Values(BusyCase{"AutosaveGivesUpWhileStillBusy", RunSave::Occasion::Autosave, false,
                               RunSaveOutcome::Busy},
                      BusyCase{"AutosaveSavesWhenTheQueueEmptiedDuringTheLastWait",
                               RunSave::Occasion::Autosave, true, RunSaveOutcome::Written},
                      BusyCase{"QuittingToTheMenuSavesAnyway", RunSave::Occasion::QuitToMenu, false,
                               RunSaveOutcome::Written}),
    [](const auto& info) { return info.param.name; });

TEST_F(BackgroundSaveTest, TheGatesRefuseOnTheMainThreadAfterTheWait)
{
    std::shared_ptr<Task> task = QueueStuckTask();
    std::shared_future<RunSaveResult> saved = StartSave(RunSave::Occasion::Autosave);
    timer->WaitForSleeps(1);
    CurrentRun::Meta()->IsVictory = true;
    task->NotifyCompletion();
    timer->Advance(RunSave::BUSY_CHECK_INTERVAL);

    EXPECT_EQ(Await(saved).outcome, RunSaveOutcome::Refused);
    EXPECT_FALSE(IsSaved());
}

TEST_F(BackgroundSaveTest, AnAutosaveNeverSnapshotsABattle)
{
    CurrentRun::Dungeon()->Battle = std::make_unique<BattleState>();
    EXPECT_EQ(Await(StartSave(RunSave::Occasion::Autosave)).outcome, RunSaveOutcome::Busy);
    EXPECT_FALSE(IsSaved());
}

TEST_F(BackgroundSaveTest, TheWayToTheMenuIsTakenOnceTheRunIsOnItsWay)
{
    bool isMenuShown = false;
    std::shared_future<RunSaveResult> saved =
        StartSave(RunSave::Occasion::QuitToMenu, [&] { isMenuShown = true; });
    EXPECT_EQ(Await(saved).outcome, RunSaveOutcome::Written);
    PumpMainThread();
    EXPECT_TRUE(isMenuShown);
    EXPECT_TRUE(IsSaved());
}

TEST_F(BackgroundSaveTest, StoppingCancelsASaveStillWaitingForItsSnapshot)
{
    std::shared_future<RunSaveResult> saved = StartSave(RunSave::Occasion::Autosave);
    while (GetEngine().GetMainThreadQueue().PendingCount() == 0)
    {
        std::this_thread::yield();
    }
    RunSave::StopBackgroundSaves();
    EXPECT_EQ(saved.get().outcome, RunSaveOutcome::Cancelled);
    // The request it left behind does nothing.
    PumpMainThread();
    EXPECT_FALSE(IsSaved());
}

class AutosaveTest : public BackgroundSaveTest
{
protected:
    void WaitForBackgroundSaves()
    {
        while (RunSave::BackgroundSavesInFlight() > 0)
        {
            PumpMainThread();
        }
    }
};

TEST_F(AutosaveTest, DisabledOrWithoutAnIntervalItNeverWaits)
{
    AutosaveManager::Start(AutosaveManager::Settings{false, 30});
    EXPECT_FALSE(AutosaveManager::HasThread());
    EXPECT_FALSE(AutosaveManager::IsRunning());

    AutosaveManager::Start(AutosaveManager::Settings{true, 0});
    EXPECT_TRUE(AutosaveManager::HasThread());
    AutosaveManager::Stop();
    EXPECT_FALSE(AutosaveManager::HasThread());
    EXPECT_TRUE(timer->Sleeps().empty());
    EXPECT_FALSE(IsSaved());
}

TEST_F(AutosaveTest, SavesEveryIntervalAndWaitsForABattleToEnd)
{
    AutosaveManager::Start(AutosaveManager::Settings{true, 30});
    timer->WaitForSleeps(1);
    EXPECT_EQ(timer->Sleeps().back(), milliseconds(30000));

    // The battle begins before the wake-up and lasts ten seconds past it.
    CurrentRun::Dungeon()->Battle = std::make_unique<BattleState>();
    Step();
    timer->Advance(milliseconds(30000));
    const int battlePolls = 10000 / 200;
    for (int i = 0; i < battlePolls; ++i)
    {
        timer->WaitForSleeps(static_cast<std::size_t>(2 + i));
        EXPECT_EQ(timer->Sleeps().back(), AutosaveManager::BATTLE_CHECK_INTERVAL);
        timer->Advance(AutosaveManager::BATTLE_CHECK_INTERVAL);
        Step();
    }
    timer->WaitForSleeps(static_cast<std::size_t>(2 + battlePolls));
    EXPECT_EQ(RunSave::BackgroundSavesInFlight(), 0);
    EXPECT_FALSE(IsSaved());

    CurrentRun::Dungeon()->Battle.reset();
    Step();
    timer->Advance(AutosaveManager::BATTLE_CHECK_INTERVAL);
    // Back to the long wait, with the save on its way.
    timer->WaitForSleeps(static_cast<std::size_t>(3 + battlePolls));
    EXPECT_EQ(timer->Sleeps().back(), milliseconds(30000));
    WaitForBackgroundSaves();
    EXPECT_TRUE(IsSaved());
}

TEST_F(AutosaveTest, StopInterruptsTheWaitAndSaysSo)
{
    std::vector<std::string> warnings;
    const engine::EventToken token = engine::Log::Received().Subscribe(
        [&](engine::LogLevel level, const std::string& message)
        {
            if (level == engine::LogLevel::Warning)
            {
                warnings.push_back(message);
            }
        });
    AutosaveManager::Start(AutosaveManager::Settings{true, 30});
    timer->WaitForSleeps(1);
    AutosaveManager::Stop();
    engine::Log::Received().Unsubscribe(token);

    EXPECT_FALSE(AutosaveManager::IsRunning());
    EXPECT_FALSE(AutosaveManager::HasThread());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].starts_with(AutosaveManager::INTERRUPTED_MESSAGE)) << warnings[0];
    EXPECT_FALSE(IsSaved());
}

} // namespace
} // namespace game::testing
