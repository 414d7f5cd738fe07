#include "core/CoroutineExtensions.h"
#include "core/CoroutineHandler.h"
#include "core/DelayedAction.h"
#include "core/TimeTask.h"
#include "core/Timeline.h"
#include "core/TimerObject.h"
#include "core/ViewLocator.h"
#include "core/WaitForCoroutineTask.h"
#include "core/WaitTask.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "tests/support/EngineFixture.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace game
{
namespace
{

class WaitingTasksTest : public testing::EngineFixture
{
};

TEST_F(WaitingTasksTest, WaitTaskWaitsInGameTimeAndHoldsItsChannel)
{
    bool next = false;
    Timeline::Instance().QueueAction(std::make_shared<WaitTask>(0.5f));
    Timeline::Instance().QueueAction([&] { next = true; });
    EXPECT_FALSE(next);

    // The settings dialog pauses the game: game time stands still, so the wait does too.
    SetTimeScale(0.0);
    Run(2.0);
    EXPECT_FALSE(next);

    SetTimeScale(1.0);
    Run(0.3);
    EXPECT_FALSE(next);
    Run(0.3);
    EXPECT_TRUE(next);
    EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0);
}

TEST_F(WaitingTasksTest, TimeTaskRunsItsActionBeforeCompleting)
{
    std::vector<int> order;
    Timeline::Instance().QueueAction(std::make_shared<TimeTask>([&] { order.push_back(1); }, 0.2f));
    Timeline::Instance().QueueAction([&] { order.push_back(2); });
    Timeline::Instance().QueueAction(std::make_shared<TimeTask>(nullptr, 0.1f));
    Timeline::Instance().QueueAction([&] { order.push_back(3); });
    Run(0.5);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(WaitingTasksTest, DelayedActionStartedOnItsOwnRunsInRealTimeWhilePaused)
{
    bool realTimeRan = false;
    bool gameTimeRan = false;
    SetTimeScale(0.0);
    DelayedAction([&] { realTimeRan = true; }, 0.5f).Start(true);
    CoroutineHandler::Instance().StartRoutine(
        DelayedAction([&] { gameTimeRan = true; }, 0.5f).StartAsync(false));
    Run(0.7);
    EXPECT_TRUE(realTimeRan);
    EXPECT_FALSE(gameTimeRan);
    SetTimeScale(1.0);
    Run(0.7);
    EXPECT_TRUE(gameTimeRan);
}

// Work that belongs to the run: queued while it waits (so the run's saves wait too), past any
// filter, in order on its channel, and dropped with the queues it is part of.
TEST_F(WaitingTasksTest, AQueuedDelayedActionIsRunWorkThatAClearingDrops)
{
    std::vector<int> ran;
    Timeline& timeline = Timeline::Instance();
    timeline.AllowTaskFilter = [](const Task&) { return false; };
    DelayedAction([&] { ran.push_back(1); }, 0.5f).Queue("later", true);
    DelayedAction([&] { ran.push_back(2); }, 0.2f).Queue("later", true);
    EXPECT_EQ(timeline.QueuedEventCount(), 2);
    Run(0.6, 0.05);
    EXPECT_EQ(ran, std::vector<int>{1});
    Run(0.3, 0.05);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(timeline.QueuedEventCount(), 0);

    DelayedAction([&] { ran.push_back(3); }, 0.5f).Queue("later", true);
    Run(0.2, 0.05);
    timeline.ClearQueue();
    Run(1.0, 0.05);
    EXPECT_EQ(ran, (std::vector<int>{1, 2})) << "the run it was due in is over";
}

TEST_F(WaitingTasksTest, RoutineHostsSurviveSceneLoadsAndAreDistinct)
{
    engine::SceneManager& scenes = GetEngine().Scenes();
    scenes.RegisterScene(1, "game", [](engine::SceneManager&, engine::Scene&) {});
    scenes.RegisterScene(2, "transit", [](engine::SceneManager&, engine::Scene&) {});
    CoroutineHandler* shared = &CoroutineHandler::Instance();
    CoroutineHandler* persistent = &PersistentCoroutineHandler::Instance();
    EXPECT_NE(shared, persistent);

    scenes.LoadScene(2, engine::LoadSceneMode::Single);
    Step();
    scenes.LoadScene(1, engine::LoadSceneMode::Single);
    Step();
    EXPECT_EQ(&CoroutineHandler::Instance(), shared);
    EXPECT_EQ(&PersistentCoroutineHandler::Instance(), persistent);

    // Destroyed by someone: the next request makes a new host.
    scenes.DestroyImmediate(shared->Object());
    EXPECT_NE(&CoroutineHandler::Instance(), nullptr);
}

engine::Routine WaitFor(double seconds, std::vector<double>& endTimes, const engine::Time& time)
{
    co_await engine::WaitSeconds(seconds);
    endTimes.push_back(time.GameTime());
}

engine::Routine WaitAllThenMark(engine::Component& host, std::vector<double>& endTimes,
                                const engine::Time& time, bool& done)
{
    std::vector<engine::Routine> routines;
    routines.push_back(WaitFor(1.0, endTimes, time));
    routines.push_back(WaitFor(2.0, endTimes, time));
    routines.push_back(WaitFor(3.0, endTimes, time));
    co_await CoroutineExtensions::WaitAll(host, std::move(routines));
    done = true;
}

TEST_F(WaitingTasksTest, WaitAllRunsRoutinesSideBySide)
{
    std::vector<double> endTimes;
    bool done = false;
    CoroutineHandler& host = CoroutineHandler::Instance();
    host.StartRoutine(WaitAllThenMark(host, endTimes, GetEngine().GetTime(), done));
    Run(3.05);
    EXPECT_TRUE(done) << "three routines of 1, 2 and 3 s finish after about 3 s, not 6";
    ASSERT_EQ(endTimes.size(), 3u);
    EXPECT_NEAR(endTimes[2], 3.0, 0.11);
}

engine::Routine WaitFrames(int frames, bool& finished)
{
    for (int i = 0; i < frames; ++i)
    {
        co_await engine::NextFrame();
    }
    finished = true;
}

TEST_F(WaitingTasksTest, WaitForCoroutineTaskCompletesWhenItsRoutineEnds)
{
    engine::SceneObject& directory = GetEngine().Scenes().CreateObject("ViewLocator");
    directory.AddComponent<ViewLocator>();
    bool finished = false;
    bool next = false;
    Timeline::Instance().QueueAction(std::make_shared<WaitForCoroutineTask>(
        CoroutineHandler::Instance(), WaitFrames(3, finished)));
    Timeline::Instance().QueueAction([&] { next = true; });
    Run(0.5);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(next);
}

TEST_F(WaitingTasksTest, WaitForCoroutineTaskNeverCompletesOnceTheDirectoryIsGone)
{
    engine::SceneObject& directory = GetEngine().Scenes().CreateObject("ViewLocator");
    directory.AddComponent<ViewLocator>();
    bool finished = false;
    bool next = false;
    Timeline::Instance().QueueAction(std::make_shared<WaitForCoroutineTask>(
        CoroutineHandler::Instance(), WaitFrames(10, finished)));
    Timeline::Instance().QueueAction([&] { next = true; });
    Step();
    GetEngine().Scenes().DestroyImmediate(directory);
    EXPECT_EQ(ViewLocator::Instance(), nullptr);
    Run(2.0);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(next);
    EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 2);
}

TEST_F(WaitingTasksTest, PlayTimeStandsStillWhileTheAppIsAwayAndRunsOnItsReturn)
{
    engine::ManualClock clock;
    TimerObject& timer = TimerObject::Instance();
    timer.SetClock(clock);
    timer.CreateTimer(5'000'000); // half a second stored in the run
    timer.Start();
    clock.Advance(std::chrono::seconds(1));
    EXPECT_EQ(timer.ElapsedTime(), 15'000'000);

    // Running when the app went away: it stops while away and runs again on return.
    GetEngine().NotifyApplicationPause(true);
    clock.Advance(std::chrono::seconds(10));
    EXPECT_FALSE(timer.IsRunning());
    GetEngine().NotifyApplicationPause(false);
    clock.Advance(std::chrono::seconds(1));
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(timer.ElapsedTime(), 25'000'000);

    // Paused by the rules (a dungeon completed): the return runs it all the same, until the
    // rules pause it again.
    timer.Pause();
    GetEngine().NotifyApplicationPause(true);
    clock.Advance(std::chrono::seconds(10));
    GetEngine().NotifyApplicationPause(false);
    EXPECT_TRUE(timer.IsRunning());
    clock.Advance(std::chrono::seconds(2));
    EXPECT_EQ(timer.ElapsedTime(), 45'000'000);
}

} // namespace
} // namespace game
