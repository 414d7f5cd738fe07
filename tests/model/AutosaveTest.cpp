#include "core/Task.h"
#include "core/Timeline.h"
#include "engine/Log.h"
#include "model/AutosaveManager.h"
#include "model/BattleState.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/RunSave.h"
#include "profile/CurrentPlatform.h"
#include "tests/model/RunSaveTestSupport.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace game::testing
{
namespace
{

constexpr const char* FILE_NAME = "current_run.json";
constexpr double BUSY_CHECK_SECONDS = 0.3;
constexpr double BATTLE_CHECK_SECONDS = 0.2;

bool IsReady(const std::shared_future<RunSaveResult>& future)
{
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

class BackgroundSaveTest : public RunSaveFixture
{
protected:
    void SetUp() override
    {
        RunSaveFixture::SetUp();
        InstallMidDungeonRun();
    }

    static std::shared_future<RunSaveResult> StartSave(RunSave::Occasion occasion,
                                                       std::function<void()> then = {})
    {
        return RunSave::AsyncSave(occasion, std::move(then));
    }

    // The gold of the saved run; none while nothing is saved.
    std::optional<int> SavedGold() const
    {
        RunSave::Flush();
        const std::optional<std::string> text = ReadDataFile(FILE_NAME);
        if (!text)
        {
            return std::nullopt;
        }
        return engine::ParseJson(*text)["_dungeonState"]["Gold"].get<int>();
    }

    bool IsSaved() const { return SavedGold().has_value(); }

    static std::shared_ptr<Task> QueueStuckTask()
    {
        auto task = std::make_shared<Task>();
        task->SetAction([](Task&) {});
        Timeline::Instance().QueueAction(task);
        return task;
    }
};

TEST_F(BackgroundSaveTest, AnIdleTimelineIsSnapshotWithinTheCall)
{
    CurrentRun::Dungeon()->Gold = 5;
    std::shared_future<RunSaveResult> saved = StartSave(RunSave::Occasion::Autosave);
    // What changes after the call is not in the save.
    CurrentRun::Dungeon()->Gold = 6;
    const RunSaveResult result = Await(saved);
    EXPECT_EQ(result.outcome, RunSaveOutcome::Written) << result.message;
    EXPECT_EQ(SavedGold(), 5);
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
    for (int wait = 1; wait < RunSave::BUSY_CHECKS; ++wait)
    {
        Step(BUSY_CHECK_SECONDS);
        ASSERT_FALSE(IsReady(saved)) << "after wait " << wait;
    }
    // The last wait lasts its whole interval too.
    Step(BUSY_CHECK_SECONDS - 0.01);
    ASSERT_FALSE(IsReady(saved));
    if (c.isIdleAfterTheWaits)
    {
        task->NotifyCompletion();
    }
    Step(0.01);

    const RunSaveResult result = Await(saved);
    EXPECT_EQ(result.outcome, c.expected) << result.message;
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

TEST_F(BackgroundSaveTest, TheGatesRefuseAfterTheWait)
{
    std::shared_ptr<Task> task = QueueStuckTask();
    std::shared_future<RunSaveResult> saved = StartSave(RunSave::Occasion::Autosave);
    CurrentRun::Meta()->IsVictory = true;
    task->NotifyCompletion();
    Step(BUSY_CHECK_SECONDS);

    EXPECT_EQ(Await(saved).outcome, RunSaveOutcome::Refused);
    EXPECT_FALSE(IsSaved());
}

TEST_F(BackgroundSaveTest, AnAutosaveNeverSnapshotsABattle)
{
    CurrentRun::Dungeon()->Battle = std::make_unique<BattleState>();
    EXPECT_EQ(Await(StartSave(RunSave::Occasion::Autosave)).outcome, RunSaveOutcome::Busy);
    EXPECT_FALSE(IsSaved());
}

TEST_F(BackgroundSaveTest, TheWayToTheMenuIsTakenOnceTheRunIsWritten)
{
    client->Hold();
    bool isMenuShown = false;
    std::shared_future<RunSaveResult> saved = RunSave::SaveAndThen([&] { isMenuShown = true; });
    for (int frame = 0; frame < 5; ++frame)
    {
        Step();
    }
    EXPECT_FALSE(isMenuShown) << "the menu came before the write";
    EXPECT_EQ(RunSave::BackgroundSavesInFlight(), 1);

    client->Release();
    EXPECT_EQ(Await(saved).outcome, RunSaveOutcome::Written);
    Step();
    EXPECT_TRUE(isMenuShown);
    EXPECT_EQ(RunSave::BackgroundSavesInFlight(), 0);
    EXPECT_TRUE(IsSaved());
}

TEST_F(BackgroundSaveTest, StoppingCancelsASaveStillWaitingForItsSnapshot)
{
    std::shared_ptr<Task> task = QueueStuckTask();
    bool isMenuShown = false;
    std::shared_future<RunSaveResult> saved =
        StartSave(RunSave::Occasion::QuitToMenu, [&] { isMenuShown = true; });
    Step(BUSY_CHECK_SECONDS);
    RunSave::StopBackgroundSaves();
    ASSERT_TRUE(IsReady(saved));
    EXPECT_EQ(saved.get().outcome, RunSaveOutcome::Cancelled);

    task->NotifyCompletion();
    Run(3.0);
    EXPECT_FALSE(isMenuShown);
    EXPECT_FALSE(IsSaved());
}

TEST_F(BackgroundSaveTest, StoppingAfterTheHandOverWaitsForTheWrite)
{
    client->Hold();
    CurrentRun::Dungeon()->Gold = 8;
    std::shared_future<RunSaveResult> saved = StartSave(RunSave::Occasion::QuitToMenu);
    std::thread releaser([this] { client->Release(); });
    RunSave::StopBackgroundSaves();
    ASSERT_TRUE(IsReady(saved));
    EXPECT_EQ(saved.get().outcome, RunSaveOutcome::Written);
    releaser.join();
    EXPECT_EQ(SavedGold(), 8);
}

TEST_F(BackgroundSaveTest, AFailedWriteIsReportedAndTheFileKeepsTheLastGoodSave)
{
    CurrentRun::Dungeon()->Gold = 1;
    ASSERT_EQ(Await(StartSave(RunSave::Occasion::Autosave)).outcome, RunSaveOutcome::Written);

    client->failWrites = true;
    CurrentRun::Dungeon()->Gold = 2;
    const RunSaveResult failed = Await(StartSave(RunSave::Occasion::QuitToMenu));
    EXPECT_EQ(failed.outcome, RunSaveOutcome::WriteFailed);
    EXPECT_EQ(failed.message, "the disk is full");
    EXPECT_EQ(SavedGold(), 1);
    // The backup stands for the file as it is: it keeps the last good save too, so a text the
    // file never took cannot come back from it as if it had been saved.
    const engine::FileText backup = CurrentPlatform::ReadBackupFile(FILE_NAME);
    ASSERT_TRUE(backup) << backup.error;
    EXPECT_EQ(engine::ParseJson(*backup.text)["_dungeonState"]["Gold"], 1);

    // The writer goes on with the next save.
    client->failWrites = false;
    CurrentRun::Dungeon()->Gold = 3;
    EXPECT_EQ(Await(StartSave(RunSave::Occasion::Autosave)).outcome, RunSaveOutcome::Written);
    EXPECT_EQ(SavedGold(), 3);
}

class AutosaveTest : public BackgroundSaveTest
{
};

TEST_F(AutosaveTest, DisabledOrWithoutAnIntervalItNeverSaves)
{
    AutosaveManager::Start(AutosaveManager::Settings{false, 30});
    EXPECT_FALSE(AutosaveManager::HasLoop());
    EXPECT_FALSE(AutosaveManager::IsRunning());

    AutosaveManager::Start(AutosaveManager::Settings{true, 0});
    EXPECT_TRUE(AutosaveManager::HasLoop());
    Run(120.0, 1.0);
    EXPECT_FALSE(IsSaved());
    AutosaveManager::Stop();
    EXPECT_FALSE(AutosaveManager::HasLoop());
}

TEST_F(AutosaveTest, SavesEveryIntervalAndWaitsForABattleToEnd)
{
    AutosaveManager::Start(AutosaveManager::Settings{true, 30});
    // A second start while the loop runs adds no second loop.
    AutosaveManager::Start(AutosaveManager::Settings{true, 30});
    CurrentRun::Dungeon()->Gold = 1;
    Step(29.9);
    EXPECT_FALSE(IsSaved());

    // The battle begins before the wake-up and lasts ten seconds past it.
    CurrentRun::Dungeon()->Battle = std::make_unique<BattleState>();
    Step(0.1);
    Run(10.0, BATTLE_CHECK_SECONDS);
    EXPECT_EQ(RunSave::BackgroundSavesInFlight(), 0);
    EXPECT_FALSE(IsSaved());

    CurrentRun::Dungeon()->Battle.reset();
    client->Hold();
    Step(BATTLE_CHECK_SECONDS);
    EXPECT_EQ(RunSave::BackgroundSavesInFlight(), 1);
    client->Release();
    EXPECT_EQ(SavedGold(), 1);

    // The next interval counts from that save.
    CurrentRun::Dungeon()->Gold = 2;
    Step(29.9);
    EXPECT_EQ(SavedGold(), 1);
    Step(0.1);
    EXPECT_EQ(SavedGold(), 2);
}

struct StopCase
{
    std::string name;
    bool isInBattle;
    bool isReported;
};

class AutosaveStopTest : public AutosaveTest, public ::testing::WithParamInterface<StopCase>
{
};

TEST_P(AutosaveStopTest, EndsTheLoopAndSaysSoOnlyInTheLongWait)
{
    std::vector<std::string> warnings;
    const engine::EventToken token = engine::Log::Received().Subscribe(
        [&](engine::LogLevel level, const std::string& message)
        {
            if (level == engine::LogLevel::Warning && message.starts_with("auto save"))
            {
                warnings.push_back(message);
            }
        });
    AutosaveManager::Start(AutosaveManager::Settings{true, 30});
    if (GetParam().isInBattle)
    {
        CurrentRun::Dungeon()->Battle = std::make_unique<BattleState>();
        Step(30.0);
    }
    Step(1.0);
    AutosaveManager::Stop();
    engine::Log::Received().Unsubscribe(token);

    EXPECT_FALSE(AutosaveManager::IsRunning());
    EXPECT_FALSE(AutosaveManager::HasLoop());
    ASSERT_EQ(warnings.size(), GetParam().isReported ? 1u : 0u);
    if (GetParam().isReported)
    {
        EXPECT_TRUE(warnings[0].starts_with(AutosaveManager::INTERRUPTED_MESSAGE)) << warnings[0];
    }
    CurrentRun::Dungeon()->Battle.reset();
    Run(90.0, 1.0);
    EXPECT_FALSE(IsSaved());
}

INSTANTIATE_TEST_SUITE_P(Waits, AutosaveStopTest,
                         ::testing::Values(StopCase{"DuringTheInterval", false, true},
                                           StopCase{"WhileABattleIsOn", true, false}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace game::testing
