#include "core/Timeline.h"

#include "core/ActionTask.h"
#include "core/Tutorial.h"
#include "core/TutorialStepSource.h"
#include "engine/Log.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace game
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// A task that starts and then waits until the test completes it.
class WaitingTask : public Task
{
public:
    WaitingTask(std::string label, std::vector<std::string>& journal)
        : _label(std::move(label)), _journal(journal)
    {
    }

    void Play() override { _journal.push_back(_label); }

private:
    std::string _label;
    std::vector<std::string>& _journal;
};

class DerivedWaitingTask final : public WaitingTask
{
public:
    using WaitingTask::WaitingTask;
};

// Counts the tasks in play on this test's stack: raised when a task starts, lowered when the
// task's Play returns.
struct NestingProbe
{
    int active = 0;
    int deepest = 0;

    void Enter()
    {
        ++active;
        deepest = std::max(deepest, active);
    }
    void Leave() { --active; }
};

class TimelineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TutorialStepSource::Reset();
        engine::Log::SetConsoleEnabled(false);
        _logToken = engine::Log::Received().Subscribe(
            [this](engine::LogLevel level, const std::string& text)
            {
                if (level == engine::LogLevel::Error)
                {
                    errors.push_back(text);
                }
            });
    }

    void TearDown() override
    {
        engine::Log::Received().Unsubscribe(_logToken);
        engine::Log::SetConsoleEnabled(true);
        TutorialStepSource::Reset();
    }

    std::shared_ptr<WaitingTask> Waiting(const std::string& label, const std::string& channel = {})
    {
        auto task = std::make_shared<WaitingTask>(label, journal);
        task->SetChannel(channel);
        return task;
    }

    std::shared_ptr<ActionTask> Recording(const std::string& label, const std::string& channel = {})
    {
        auto task = std::make_shared<ActionTask>([this, label] { journal.push_back(label); });
        task->SetChannel(channel);
        return task;
    }

    // Installs one step that hears added tasks and one that hears completed tasks.
    void InstallSteps(std::shared_ptr<Tutorial> addedStep, std::shared_ptr<Tutorial> completedStep)
    {
        TutorialStepSource::Install([addedStep] { return addedStep; },
                                    [completedStep] { return completedStep; });
    }

    Timeline timeline;
    std::vector<std::string> journal;
    std::vector<std::string> errors;

private:
    engine::EventToken _logToken;
};

// Synchronous chains -------------------------------------------------------------------------

TEST_F(TimelineTest, PlaysATaskOnAnIdleChannelBeforeQueueingReturns)
{
    EXPECT_TRUE(timeline.QueueAction(Recording("a")));
    EXPECT_THAT(journal, ElementsAre("a"));
    EXPECT_EQ(timeline.QueuedEventCount(), 0);
}

TEST_F(TimelineTest, ATaskQueuedBeforeItsQueuerCompletesRunsInsideThatCompletion)
{
    auto first = std::make_shared<Task>();
    first->SetAction(
        [&](Task& self)
        {
            journal.push_back("first");
            timeline.QueueAction(Recording("second"));
            EXPECT_THAT(journal, ElementsAre("first")) << "the second waits behind the first";
            self.NotifyCompletion();
            journal.push_back("first after completing");
        });

    timeline.QueueAction(first);

    EXPECT_THAT(journal, ElementsAre("first", "second", "first after completing"));
    EXPECT_EQ(timeline.QueuedEventCount(), 0);
}

TEST_F(TimelineTest, ATaskQueuedAfterItsQueuerCompletedStartsFromItsOwnQueueing)
{
    auto first = std::make_shared<Task>();
    first->SetAction(
        [&](Task& self)
        {
            self.NotifyCompletion();
            journal.push_back("first completed");
            timeline.QueueAction(Recording("second"));
            journal.push_back("second queued");
        });

    timeline.QueueAction(first);

    EXPECT_THAT(journal, ElementsAre("first completed", "second", "second queued"));
}

TEST_F(TimelineTest, AChainQueuedBehindARunningTaskRunsInOrderWhenItCompletes)
{
    auto head = Waiting("head");
    timeline.QueueAction(head);
    std::vector<std::string> expected{"head"};
    for (int i = 0; i < 100; ++i)
    {
        timeline.QueueAction(Recording(std::to_string(i)));
        expected.push_back(std::to_string(i));
    }
    EXPECT_EQ(timeline.QueuedEventCount(), 101);

    head->NotifyCompletion();

    EXPECT_EQ(journal, expected);
    EXPECT_EQ(timeline.QueuedEventCount(), 0);
}

TEST_F(TimelineTest, ADefaultChannelIsMainAndAnExplicitOneIsKept)
{
    auto plain = Waiting("plain");
    auto coins = Waiting("coins", "coins0");
    timeline.QueueAction(plain);
    timeline.QueueAction(coins);
    EXPECT_EQ(plain->Channel(), "main");
    EXPECT_EQ(coins->Channel(), "coins0");
    EXPECT_EQ(timeline.QueuedEventCount<WaitingTask>("main"), 1);
    EXPECT_EQ(timeline.QueuedEventCount<WaitingTask>("coins0"), 1);
}

// Long chains --------------------------------------------------------------------------------

enum class ChainShape
{
    QueuedBehindARunningTask, // all queued first, released by completing the head
    EachQueuesTheNextThenCompletes,
    EachCompletesThenQueuesTheNext,
};

struct ChainCase
{
    const char* name;
    ChainShape shape;
    int length;
};

class TimelineChainTest : public TimelineTest, public ::testing::WithParamInterface<ChainCase>
{
protected:
    // Builds task i of a self-extending chain; every task records its index.
    std::shared_ptr<Task> Link(int index, int length, ChainShape shape, std::vector<int>& order,
                               NestingProbe& probe)
    {
        auto task = std::make_shared<Task>();
        task->SetAction(
            [this, index, length, shape, &order, &probe](Task& self)
            {
                probe.Enter();
                order.push_back(index);
                const bool hasNext = index + 1 < length;
                if (shape == ChainShape::EachQueuesTheNextThenCompletes)
                {
                    if (hasNext)
                    {
                        timeline.QueueAction(Link(index + 1, length, shape, order, probe));
                    }
                    self.NotifyCompletion();
                }
                else if (shape == ChainShape::EachCompletesThenQueuesTheNext)
                {
                    self.NotifyCompletion();
                    if (hasNext)
                    {
                        timeline.QueueAction(Link(index + 1, length, shape, order, probe));
                    }
                }
                else
                {
                    self.NotifyCompletion();
                }
                probe.Leave();
            });
        return task;
    }
};

TEST_P(TimelineChainTest, RunsEveryTaskInOrderInsideTheOuterCallWithBoundedNesting)
{
    const ChainCase& c = GetParam();
    std::vector<int> order;
    NestingProbe probe;

    if (c.shape == ChainShape::QueuedBehindARunningTask)
    {
        auto head = Waiting("head");
        timeline.QueueAction(head);
        for (int i = 0; i < c.length; ++i)
        {
            timeline.QueueAction(Link(i, c.length, c.shape, order, probe));
        }
        head->NotifyCompletion();
    }
    else
    {
        timeline.QueueAction(Link(0, c.length, c.shape, order, probe));
    }

    std::vector<int> expected(static_cast<std::size_t>(c.length));
    for (int i = 0; i < c.length; ++i)
    {
        expected[static_cast<std::size_t>(i)] = i;
    }
    EXPECT_EQ(order, expected);
    EXPECT_EQ(timeline.QueuedEventCount(), 0);
    EXPECT_LE(probe.deepest, Timeline::MAX_NESTED_STARTS + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Chains, TimelineChainTest,
    ::testing::Values(ChainCase{"QueuedBehindARunningTask", ChainShape::QueuedBehindARunningTask,
                                10000},
                      ChainCase{"EachQueuesTheNextThenCompletes",
                                ChainShape::EachQueuesTheNextThenCompletes, 10000},
                      ChainCase{"EachCompletesThenQueuesTheNext",
                                ChainShape::EachCompletesThenQueuesTheNext, 10000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimelineTest, AShortChainKeepsTheExactNestedOrder)
{
    // Each task queues the next and completes; the code after each completion runs only once
    // the rest of the chain has played, innermost first.
    constexpr int LENGTH = 10;
    std::function<std::shared_ptr<Task>(int)> link = [&](int index)
    {
        auto task = std::make_shared<Task>();
        task->SetAction(
            [&, index](Task& self)
            {
                journal.push_back("start " + std::to_string(index));
                if (index + 1 < LENGTH)
                {
                    timeline.QueueAction(link(index + 1));
                }
                self.NotifyCompletion();
                journal.push_back("after " + std::to_string(index));
            });
        return task;
    };

    timeline.QueueAction(link(0));

    std::vector<std::string> expected;
    for (int i = 0; i < LENGTH; ++i)
    {
        expected.push_back("start " + std::to_string(i));
    }
    for (int i = LENGTH - 1; i >= 0; --i)
    {
        expected.push_back("after " + std::to_string(i));
    }
    EXPECT_EQ(journal, expected);
}

TEST_F(TimelineTest, ADeepChainInterleavesWithOtherChannelsAsStartedAndEndsClean)
{
    // Two chains that hand each other work across channels, deep enough to be handed over to
    // the outermost call: each task of "main" queues the matching task on "side" first.
    constexpr int LENGTH = 300;
    std::function<std::shared_ptr<Task>(int, const std::string&)> link =
        [&](int index, const std::string& channel)
    {
        auto task = std::make_shared<Task>();
        task->SetChannel(channel);
        task->SetAction(
            [&, index, channel](Task& self)
            {
                journal.push_back(channel + std::to_string(index));
                if (channel == "main")
                {
                    timeline.QueueAction(link(index, "side"));
                }
                if (channel == "main" && index + 1 < LENGTH)
                {
                    timeline.QueueAction(link(index + 1, "main"));
                }
                self.NotifyCompletion();
            });
        return task;
    };

    timeline.QueueAction(link(0, "main"));

    std::vector<std::string> mainOrder;
    std::vector<std::string> sideOrder;
    for (const auto& entry : journal)
    {
        (entry.rfind("main", 0) == 0 ? mainOrder : sideOrder).push_back(entry);
    }
    ASSERT_EQ(mainOrder.size(), static_cast<std::size_t>(LENGTH));
    ASSERT_EQ(sideOrder.size(), static_cast<std::size_t>(LENGTH));
    for (int i = 0; i < LENGTH; ++i)
    {
        EXPECT_EQ(mainOrder[static_cast<std::size_t>(i)], "main" + std::to_string(i));
        EXPECT_EQ(sideOrder[static_cast<std::size_t>(i)], "side" + std::to_string(i));
    }
    // Every side task comes after the main task that queued it.
    for (int i = 0; i < LENGTH; ++i)
    {
        const auto mainAt = std::find(journal.begin(), journal.end(), "main" + std::to_string(i));
        const auto sideAt = std::find(journal.begin(), journal.end(), "side" + std::to_string(i));
        EXPECT_LT(mainAt, sideAt);
    }
    EXPECT_EQ(timeline.QueuedEventCount(), 0);
}

// Insertion ----------------------------------------------------------------------------------

struct InsertCase
{
    const char* name;
    std::function<void(Timeline&, std::shared_ptr<Task>)> insert;
};

class TimelineInsertTest : public TimelineTest, public ::testing::WithParamInterface<InsertCase>
{
};

TEST_P(TimelineInsertTest, InsertedTasksWaitForTheRunningOneAndComeOutInReverseOrder)
{
    auto running = Waiting("running");
    timeline.QueueAction(running);
    timeline.QueueAction(Recording("queued"));

    GetParam().insert(timeline, Recording("inserted first"));
    GetParam().insert(timeline, Recording("inserted second"));
    EXPECT_THAT(journal, ElementsAre("running")) << "the running task is not interrupted";

    running->NotifyCompletion();

    EXPECT_THAT(journal, ElementsAre("running", "inserted second", "inserted first", "queued"));
}

TEST_P(TimelineInsertTest, StartsTheTaskOnAnIdleChannel)
{
    GetParam().insert(timeline, Recording("inserted", "idle"));
    EXPECT_THAT(journal, ElementsAre("inserted"));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TimelineInsertTest,
    ::testing::Values(InsertCase{"InsertActionAtZero", [](Timeline& t, std::shared_ptr<Task> task)
                                 { t.InsertAction(std::move(task), 0); }},
                      InsertCase{"InsertNextAction", [](Timeline& t, std::shared_ptr<Task> task)
                                 { t.InsertNextAction(std::move(task)); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimelineTest, InsertActionPutsTheTaskAtTheGivenPlace)
{
    auto running = Waiting("running");
    timeline.QueueAction(running);
    timeline.QueueAction(Recording("w1"));
    timeline.QueueAction(Recording("w2"));

    timeline.InsertAction(Recording("at 2"), 2);
    timeline.InsertAction(Recording("at end"), 4);
    running->NotifyCompletion();

    EXPECT_THAT(journal, ElementsAre("running", "w1", "at 2", "w2", "at end"));
}

TEST_F(TimelineTest, InsertActionOutsideTheQueueIsRefused)
{
    timeline.QueueAction(Waiting("running"));
    EXPECT_THROW(timeline.InsertAction(Recording("late"), 2), std::out_of_range);
    EXPECT_THROW(timeline.InsertAction(Recording("early"), -1), std::out_of_range);
    EXPECT_EQ(timeline.QueuedEventCount(), 1);
}

// Filter -------------------------------------------------------------------------------------

TEST_F(TimelineTest, ARefusedTaskIsDroppedUnheardAndUnqueued)
{
    auto step = std::make_shared<Tutorial>();
    int announced = 0;
    step->OnTaskAdded = [&](const std::shared_ptr<Task>&) { ++announced; };
    InstallSteps(step, step);
    timeline.QueueAction(Waiting("running"));
    announced = 0;
    timeline.AllowTaskFilter = [](const Task& task) { return task.Name() != "ActionTask"; };

    EXPECT_FALSE(timeline.QueueAction(Recording("refused")));
    timeline.QueueAction([&] { journal.push_back("refused action"); }, "idle");

    EXPECT_EQ(announced, 0);
    EXPECT_EQ(timeline.QueuedEventCount(), 1);
    EXPECT_THAT(journal, ElementsAre("running"));
    EXPECT_TRUE(timeline.QueueAction(Waiting("allowed")));
    EXPECT_EQ(announced, 1);
}

TEST_F(TimelineTest, TheFilterDoesNotGuardInsertion)
{
    timeline.AllowTaskFilter = [](const Task&) { return false; };
    timeline.InsertAction(Recording("inserted", "a"), 0);
    timeline.InsertNextAction(Recording("next", "b"));
    EXPECT_THAT(journal, ElementsAre("inserted", "next"));
}

// Tutorial hooks -----------------------------------------------------------------------------

struct AnnounceCase
{
    const char* name;
    std::function<void(Timeline&, std::shared_ptr<Task>)> add;
};

class TimelineAnnounceTest : public TimelineTest, public ::testing::WithParamInterface<AnnounceCase>
{
};

TEST_P(TimelineAnnounceTest, EveryAddedTaskIsAnnouncedOnce)
{
    auto step = std::make_shared<Tutorial>();
    int waitingAnnounced = 0;
    step->OnTaskAdded = [&](const std::shared_ptr<Task>& task)
    {
        if (dynamic_cast<WaitingTask*>(task.get()) != nullptr)
        {
            ++waitingAnnounced;
        }
    };
    InstallSteps(step, nullptr);

    GetParam().add(timeline, Waiting("on idle"));    // started at once
    GetParam().add(timeline, Waiting("on busy"));    // waits
    GetParam().add(timeline, Waiting("other", "x")); // another channel

    EXPECT_EQ(waitingAnnounced, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TimelineAnnounceTest,
    ::testing::Values(AnnounceCase{"QueueAction", [](Timeline& t, std::shared_ptr<Task> task)
                                   { t.QueueAction(std::move(task)); }},
                      AnnounceCase{"InsertNextAction", [](Timeline& t, std::shared_ptr<Task> task)
                                   { t.InsertNextAction(std::move(task)); }},
                      AnnounceCase{"InsertAction", [](Timeline& t, std::shared_ptr<Task> task)
                                   { t.InsertAction(std::move(task), 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimelineTest, TheAddedHookMayQueueAheadOfTheAnnouncedTask)
{
    auto step = std::make_shared<Tutorial>();
    step->OnTaskAdded = [&](const std::shared_ptr<Task>& task)
    {
        if (dynamic_cast<WaitingTask*>(task.get()) != nullptr)
        {
            timeline.QueueAction(Recording("queued by the hook"));
        }
    };
    InstallSteps(step, nullptr);

    timeline.QueueAction(Waiting("announced"));

    // The hook's task found the channel idle and ran; the announced task took its place after.
    EXPECT_THAT(journal, ElementsAre("queued by the hook", "announced"));
}

TEST_F(TimelineTest, TheCompletionHookHearsATaskAfterItLeftAndBeforeTheNextStarts)
{
    auto step = std::make_shared<Tutorial>();
    std::vector<std::string> heard;
    step->OnTaskCompleted = [&](const std::shared_ptr<Task>& task)
    {
        heard.push_back(task->Name() + " with " + std::to_string(timeline.QueuedEventCount()) +
                        " queued after " + std::to_string(journal.size()) + " starts");
    };
    InstallSteps(nullptr, step);
    auto first = Waiting("first");
    timeline.QueueAction(first);
    timeline.QueueAction(Recording("second"));

    first->NotifyCompletion();

    EXPECT_THAT(heard, ElementsAre("WaitingTask with 1 queued after 1 starts",
                                   "ActionTask with 0 queued after 2 starts"));
}

TEST_F(TimelineTest, ATaskQueuedByTheCompletionHookOnTheEmptiedChannelStartsOnce)
{
    auto step = std::make_shared<Tutorial>();
    auto follower = Waiting("follower");
    step->OnTaskCompleted = [&](const std::shared_ptr<Task>& task)
    {
        if (task->Name() == "ActionTask")
        {
            timeline.QueueAction(follower);
        }
    };
    InstallSteps(nullptr, step);

    timeline.QueueAction(Recording("first"));

    EXPECT_THAT(journal, ElementsAre("first", "follower"));
    EXPECT_EQ(timeline.QueuedEventCount(), 1);
}

TEST_F(TimelineTest, OnlyTheStepForCompletedTasksHearsCompletionsAndOnlyTheOtherHearsAdditions)
{
    auto runStep = std::make_shared<Tutorial>();
    auto dungeonStep = std::make_shared<Tutorial>();
    std::vector<std::string> heard;
    runStep->OnTaskAdded = [&](const std::shared_ptr<Task>&) { heard.push_back("run added"); };
    runStep->OnTaskCompleted = [&](const std::shared_ptr<Task>&)
    { heard.push_back("run completed"); };
    dungeonStep->OnTaskAdded = [&](const std::shared_ptr<Task>&)
    { heard.push_back("dungeon added"); };
    dungeonStep->OnTaskCompleted = [&](const std::shared_ptr<Task>&)
    { heard.push_back("dungeon completed"); };
    InstallSteps(runStep, dungeonStep);

    timeline.QueueAction(Recording("a"));

    EXPECT_THAT(heard, ElementsAre("run added", "dungeon completed"));
}

TEST_F(TimelineTest, AContinuationInsertedAtZeroRunsAsSoonAsTheHeldBackTaskCompletes)
{
    // A step holds back the task that spawned it; going on inserts the continuation at index 0
    // of "main" and then completes the held task.
    auto held = Waiting("held");
    timeline.QueueAction(held);
    timeline.QueueAction(Recording("queued while held"));

    timeline.InsertAction(Recording("continuation"), 0);
    held->NotifyCompletion();

    EXPECT_THAT(journal, ElementsAre("held", "continuation", "queued while held"));
}

// Counting -----------------------------------------------------------------------------------

TEST_F(TimelineTest, CountsByExactConcreteTypeAndChannel)
{
    timeline.QueueAction(Waiting("running main"));
    timeline.QueueAction(Waiting("waiting main"));
    timeline.QueueAction(std::make_shared<DerivedWaitingTask>("derived", journal));
    timeline.QueueAction(Waiting("coins", "coins0"));

    EXPECT_EQ(timeline.QueuedEventCount(), 4) << "running heads count";
    EXPECT_EQ(timeline.QueuedEventCount<WaitingTask>(), 2) << "an empty channel means main";
    EXPECT_EQ(timeline.QueuedEventCount<DerivedWaitingTask>("main"), 1);
    EXPECT_EQ(timeline.QueuedEventCount<Task>("main"), 0) << "subclasses do not count";
    EXPECT_EQ(timeline.QueuedEventCount<WaitingTask>("coins0"), 1);
    EXPECT_THAT(timeline.QueuedTasksOfType<WaitingTask>("never used"), IsEmpty());
}

TEST_F(TimelineTest, QueuedTasksOfTypeIsASnapshotInQueueOrder)
{
    auto first = Waiting("first");
    auto second = Waiting("second");
    timeline.QueueAction(first);
    timeline.QueueAction(second);

    const auto found = timeline.QueuedTasksOfType<WaitingTask>();
    first->NotifyCompletion();

    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], first);
    EXPECT_EQ(found[1], second);
}

TEST_F(TimelineTest, TheCountMayBeReadFromAnotherThreadWhileTasksRun)
{
    // The background save polls the count while the main thread plays tasks.
    std::atomic<bool> done{false};
    std::atomic<int> outOfRange{0};
    std::thread reader(
        [&]
        {
            while (!done.load())
            {
                const int count =
                    timeline.QueuedEventCount() + timeline.QueuedEventCount<WaitingTask>();
                if (count < 0 || count > 4)
                {
                    ++outOfRange;
                }
            }
        });
    for (int i = 0; i < 2000; ++i)
    {
        auto waiting = Waiting("w");
        timeline.QueueAction(waiting);
        timeline.QueueAction([] {});
        waiting->NotifyCompletion();
    }
    done.store(true);
    reader.join();
    EXPECT_EQ(outOfRange.load(), 0);
    EXPECT_EQ(timeline.QueuedEventCount(), 0);
}

// Clearing, completions, channels ------------------------------------------------------------

TEST_F(TimelineTest, ClearingDropsTheFilterAndANewTaskStartsAtOnce)
{
    auto stuck = Waiting("stuck");
    timeline.QueueAction(stuck);
    timeline.QueueAction(Recording("dropped"));
    timeline.AllowTaskFilter = [](const Task&) { return false; };

    timeline.ClearQueue();

    EXPECT_FALSE(timeline.AllowTaskFilter);
    EXPECT_EQ(timeline.QueuedEventCount(), 0);
    auto fresh = Waiting("fresh");
    EXPECT_TRUE(timeline.QueueAction(fresh));
    timeline.QueueAction(Recording("behind fresh"));
    EXPECT_THAT(journal, ElementsAre("stuck", "fresh"));

    // The task that ran through the clearing completes late: it must neither start the new
    // head again nor release the task behind it.
    stuck->NotifyCompletion();
    EXPECT_THAT(journal, ElementsAre("stuck", "fresh"));
    EXPECT_EQ(timeline.QueuedEventCount(), 2);
}

TEST_F(TimelineTest, CompletingAWaitingTaskOrCompletingTwiceChangesNothing)
{
    auto running = Waiting("running");
    auto waiting = Waiting("waiting");
    timeline.QueueAction(running);
    timeline.QueueAction(waiting);
    timeline.QueueAction(Waiting("last"));

    waiting->NotifyCompletion();
    EXPECT_EQ(timeline.QueuedEventCount(), 3);
    EXPECT_THAT(journal, ElementsAre("running"));

    running->NotifyCompletion();
    running->NotifyCompletion();
    EXPECT_THAT(journal, ElementsAre("running", "waiting"));
    EXPECT_EQ(timeline.QueuedEventCount(), 2);
}

TEST_F(TimelineTest, AStuckChannelHoldsBackOnlyItself)
{
    timeline.QueueAction(Waiting("never completes"));
    timeline.QueueAction(Recording("main behind"));

    timeline.QueueAction(Recording("coin a", "coins0"));
    timeline.QueueAction(Recording("coin b", "coins0"));

    EXPECT_THAT(journal, ElementsAre("never completes", "coin a", "coin b"));
    EXPECT_EQ(timeline.QueuedEventCount(), 2);
}

// Failures -----------------------------------------------------------------------------------

TEST_F(TimelineTest, AThrowingActionIsLoggedAndItsTaskCompletes)
{
    auto running = Waiting("running");
    timeline.QueueAction(running);
    timeline.QueueAction([] { throw std::runtime_error("boom"); });
    timeline.QueueAction(Recording("after"));

    EXPECT_NO_THROW(running->NotifyCompletion());

    EXPECT_THAT(journal, ElementsAre("running", "after"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("boom"));
}

TEST_F(TimelineTest, ATaskThatThrowsWhenStartedAfterACompletionIsRecoveredFrom)
{
    auto running = Waiting("running");
    auto failing = std::make_shared<Task>();
    failing->SetAction([](Task&) { throw std::runtime_error("bad start"); });
    timeline.QueueAction(running);
    timeline.QueueAction(failing);
    timeline.QueueAction(Recording("behind the failure"));

    try
    {
        running->NotifyCompletion();
        FAIL() << "the completer must hear of the failure";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_STREQ(e.what(), "timeline failurebad start");
    }

    EXPECT_THAT(
        errors,
        ElementsAre("A fatal error occurred! Advancing timeline to attempt recovery - bad start"));
    EXPECT_THAT(journal, ElementsAre("running", "behind the failure"));
    EXPECT_EQ(timeline.QueuedEventCount(), 0);
}

TEST_F(TimelineTest, ATaskThatThrowsOnAnIdleChannelDoesNotStallIt)
{
    auto failing = std::make_shared<Task>();
    failing->SetAction([](Task&) { throw std::invalid_argument("bad first start"); });

    EXPECT_THROW(timeline.QueueAction(failing), std::invalid_argument);

    EXPECT_THAT(
        errors,
        ElementsAre(StartsWith(
            "A fatal error occurred! Advancing timeline to attempt recovery - bad first start")));
    EXPECT_EQ(timeline.QueuedEventCount(), 0);
    timeline.QueueAction(Recording("next"));
    EXPECT_THAT(journal, ElementsAre("next"));
}

TEST_F(TimelineTest, AFailureDeepInALongChainIsRecoveredAndTheChainGoesOn)
{
    constexpr int LENGTH = 200;
    constexpr int FAILING = 150;
    auto head = Waiting("head");
    timeline.QueueAction(head);
    int ran = 0;
    for (int i = 0; i < LENGTH; ++i)
    {
        if (i == FAILING)
        {
            auto failing = std::make_shared<Task>();
            failing->SetAction([](Task&) { throw std::runtime_error("deep failure"); });
            timeline.QueueAction(failing);
        }
        else
        {
            timeline.QueueAction([&ran] { ++ran; });
        }
    }

    try
    {
        head->NotifyCompletion();
        FAIL() << "the completer must hear of the failure";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_THAT(e.what(), StartsWith("timeline failure"));
        EXPECT_THAT(e.what(), HasSubstr("deep failure"));
    }

    EXPECT_EQ(ran, LENGTH - 1);
    EXPECT_EQ(timeline.QueuedEventCount(), 0);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0],
              "A fatal error occurred! Advancing timeline to attempt recovery - deep failure");
}

TEST_F(TimelineTest, APlainTaskWithoutAnActionIsRecoveredFrom)
{
    EXPECT_THROW(timeline.QueueAction(std::make_shared<Task>()), std::logic_error);
    EXPECT_EQ(timeline.QueuedEventCount(), 0);
    EXPECT_EQ(errors.size(), 1u);
}

// Action tasks and tasks ---------------------------------------------------------------------

TEST_F(TimelineTest, ActionTaskExecuteCompletesInEveryCase)
{
    struct Case
    {
        const char* name;
        std::function<void()> action;
    };
    const std::vector<Case> cases{
        {"no action", nullptr},
        {"an action", [] {}},
        {"a throwing action", [] { throw std::runtime_error("x"); }},
        {"a non-standard throw", [] { throw 7; }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto task = std::make_shared<Task>();
        int completions = 0;
        task->Completed.Subscribe([&](Task&) { ++completions; });
        EXPECT_NO_THROW(ActionTask::Execute(c.action, task.get()));
        EXPECT_EQ(completions, 1);
    }
    EXPECT_NO_THROW(ActionTask::Execute([] {}, nullptr));
}

TEST(TaskTest, IdIsAFreshLowerCaseGuidText)
{
    Task a;
    Task b;
    const std::string& id = a.Id();
    ASSERT_EQ(id.size(), 36u);
    for (std::size_t i = 0; i < id.size(); ++i)
    {
        if (i == 8 || i == 13 || i == 18 || i == 23)
        {
            EXPECT_EQ(id[i], '-') << i;
        }
        else
        {
            EXPECT_TRUE((id[i] >= '0' && id[i] <= '9') || (id[i] >= 'a' && id[i] <= 'f')) << i;
        }
    }
    EXPECT_EQ(a.Id(), id) << "stable once made";
    EXPECT_NE(a.Id(), b.Id());
}

TEST(TaskTest, NameIsTheConcreteClassUnlessRenamed)
{
    std::vector<std::string> journal;
    DerivedWaitingTask derived("x", journal);
    ActionTask action([] {});
    Task plain;
    EXPECT_EQ(derived.Name(), "DerivedWaitingTask");
    EXPECT_EQ(action.Name(), "ActionTask");
    EXPECT_EQ(plain.Name(), "Task");
    plain.SetName("RemoveFromBoardAndPutBackIntoDeckWithAnimation");
    EXPECT_EQ(plain.Name(), "RemoveFromBoardAndPutBackIntoDeckWithAnimation");
}

// Reports its own destruction; holds no weak reference that would keep its memory allocated.
class FlaggedTask final : public Task
{
public:
    explicit FlaggedTask(bool& destroyed) : _destroyed(destroyed) {}
    ~FlaggedTask() override { _destroyed = true; }
    void Play() override {}

private:
    bool& _destroyed;
};

TEST(TaskTest, ATaskOwnedOnlyByTheTimelineSurvivesItsOwnCompletion)
{
    // The timeline drops its reference while the completion is being raised, and listeners
    // after it are still to be called: the raise must not touch a destroyed task (ASan).
    Timeline timeline;
    bool destroyed = false;
    Task* raw = nullptr;
    int laterListener = 0;
    {
        auto task = std::make_shared<FlaggedTask>(destroyed);
        raw = task.get();
        timeline.QueueAction(std::move(task));
    }
    raw->Completed.Subscribe([&](Task&) { ++laterListener; });
    ASSERT_FALSE(destroyed) << "the timeline holds the running task";

    raw->NotifyCompletion(); // as an animation callback would, through a plain pointer

    EXPECT_EQ(laterListener, 1);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(timeline.QueuedEventCount(), 0);
}

} // namespace
} // namespace game
