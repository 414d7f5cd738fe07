/*
 * Drives coroutines through an engine one frame at a time and checks when they resume, how they
 * end and what they leave behind. A routine starts on a host component, runs at once up to its
 * first wait, and goes on during later calls of Step. Small routines write marks or counters that
 * the test compares after a known number of frames. Parameterized cases cover the clocks, the ways
 * to stop and the lifetime of wait predicates. Later tests cover exceptions, order around the late
 * updates, and freedom from allocation while stepping.
 */
#include "engine/RoutineScheduler.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "tests/engine/RoutineSchedulerAllocations.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace
{

using engine::Component;
using engine::EndOfFrame;
using engine::Engine;
using engine::NextFrame;
using engine::Routine;
using engine::RoutineEnd;
using engine::RoutineHandle;
using engine::SceneObject;
using engine::WaitRealSeconds;
using engine::WaitSeconds;
using engine::WaitUntil;
using engine::WaitWhile;

// Empty on purpose: a routine needs some component to run on, and its fate is tied to that
// component and its object.
class Host final : public Component
{
};

// Hears every error the log reports while it exists.
class ErrorLog
{
public:
    ErrorLog()
    {
        engine::Log::SetConsoleEnabled(false);
        // The handler writes to lines through this object's address, so the destructor has to
        // unsubscribe before lines goes away.
        _token = engine::Log::Received().Subscribe(
            [this](engine::LogLevel level, const std::string& text)
            {
                if (level == engine::LogLevel::Error)
                {
                    lines.push_back(text);
                }
            });
    }
    ~ErrorLog()
    {
        engine::Log::Received().Unsubscribe(_token);
        engine::Log::SetConsoleEnabled(true);
    }
    std::vector<std::string> lines;

private:
    engine::EventToken _token;
};

class RoutineSchedulerTest : public testing::Test
{
protected:
    SceneObject& NewHostObject(const std::string& name)
    {
        return engine.Scenes().CreateObject(name);
    }
    Host& NewHost(const std::string& name = "host")
    {
        return NewHostObject(name).AddComponent<Host>();
    }
    // 0.25 has an exact binary form, so four frames add up to exactly 1.0 and a wait ends on a
    // predictable frame with no rounding.
    void StepFrames(int frames, double delta = 0.25)
    {
        for (int i = 0; i < frames; ++i)
        {
            engine.Step(delta);
        }
    }

    // What the routines write to is declared before the engine, so that it outlives the
    // routines still running when the engine is torn down.
    std::vector<std::string> marks;
    int steps = 0;
    bool destroyed = false;
    // Sized once and not resized, because running routines hold references to its elements.
    std::vector<int> counters = std::vector<int>(64, 0);
    Engine engine;
};

// The name is taken by value so that the coroutine frame owns a copy. The temporary made from the
// argument is gone by the time the routine resumes; marks stays a reference and must outlive it.
Routine Mark(std::vector<std::string>& marks, std::string name)
{
    marks.push_back(name + ":begin");
    co_await NextFrame{};
    marks.push_back(name + ":end");
}

TEST_F(RoutineSchedulerTest, RunsTheFirstStepInsideStartAndTheRestFrameByFrame)
{
    Host& host = NewHost();
    const RoutineHandle handle = host.StartRoutine(Mark(marks, "a"));
    // No frame has been stepped yet, so the first mark must come from StartRoutine itself.
    EXPECT_EQ(marks, (std::vector<std::string>{"a:begin"}));
    EXPECT_TRUE(handle.IsRunning());

    engine.Step(0.1);
    EXPECT_EQ(marks, (std::vector<std::string>{"a:begin", "a:end"}));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(handle.HasFinished());
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

Routine CountFrames(int& frames)
{
    for (;;)
    {
        co_await NextFrame{};
        ++frames;
    }
}

TEST_F(RoutineSchedulerTest, ResumesOncePerFrameEvenWhenStartedDuringTheRoutinePass)
{
    // A routine started by another one's step must not be stepped again in the same pass.
    int outer = 0;
    // In frame 1 outer becomes 1 and the inner routine starts, running up to its first wait.
    // Frames 2 to 4 bring inner to 3; a second step in the same pass would make it 4.
    int inner = 0;
    Host& host = NewHost();
    // The lambda captures nothing and receives everything as parameters. A coroutine copies its
    // parameters into its frame, but captures stay in the lambda object, which may be gone at a
    // later resume.
    auto starter = [](Host& on, int& outerFrames, int& innerFrames) -> Routine
    {
        co_await NextFrame{};
        ++outerFrames;
        on.StartRoutine(CountFrames(innerFrames));
        for (;;)
        {
            co_await NextFrame{};
            ++outerFrames;
        }
    };
    host.StartRoutine(starter(host, outer, inner));
    StepFrames(4);
    EXPECT_EQ(outer, 4);
    EXPECT_EQ(inner, 3);
}

struct ClockCase
{
    const char* name;
    double timeScale;
    bool realTime;
    // Frames of 0.25 s of real time until a 1-second wait ends; 0: still waiting after 20.
    int expectedFrames;

    // GoogleTest finds this by argument lookup and prints the case name in place of raw bytes.
    friend void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }
};

class RoutineClockTest : public RoutineSchedulerTest, public testing::WithParamInterface<ClockCase>
{
};

Routine WaitOneSecond(bool& done)
{
    co_await WaitSeconds(1.0);
    done = true;
}

Routine WaitOneRealSecond(bool& done)
{
    co_await WaitRealSeconds(1.0);
    done = true;
}

TEST_P(RoutineClockTest, WaitsOnTheRightClock)
{
    const ClockCase& c = GetParam();
    engine.GetTime().SetTimeScale(c.timeScale);
    bool done = false;
    NewHost().StartRoutine(c.realTime ? WaitOneRealSecond(done) : WaitOneSecond(done));
    int frames = 0;
    // The limit keeps the frozen case from looping forever. A wait that is still open after 20
    // frames is reported as 0 below.
    while (!done && frames < 20)
    {
        engine.Step(0.25);
        ++frames;
    }
    EXPECT_EQ(done ? frames : 0, c.expectedFrames);
}

// Game time moves by 0.25 times the scale in a frame. At half speed that is 0.125, so one second
// takes 8 frames, and at double speed 0.5, so 2 frames. Real time ignores the scale and takes 4
// frames in both of its cases.
INSTANTIATE_TEST_SUITE_P(Clocks, RoutineClockTest,
                         testing::Values(ClockCase{"GameTimeAtNormalSpeed", 1.0, false, 4},
                                         ClockCase{"GameTimeAtHalfSpeed", 0.5, false, 8},
                                         ClockCase{"GameTimeFrozen", 0.0, false, 0},
                                         ClockCase{"RealTimeWhileFrozen", 0.0, true, 4},
                                         ClockCase{"RealTimeAtDoubleSpeed", 2.0, true, 4},
                                         ClockCase{"GameTimeAtDoubleSpeed", 2.0, false, 2}),
                         [](const testing::TestParamInfo<ClockCase>& info)
                         { return info.param.name; });

TEST_F(RoutineSchedulerTest, FrozenGameTimeWaitResumesWhenTheScaleReturns)
{
    bool done = false;
    engine.GetTime().SetTimeScale(0.0);
    NewHost().StartRoutine(WaitOneSecond(done));
    // Ten frames at scale 0 add nothing to game time. After the scale returns, three frames make
    // 0.75 s and the fourth completes the second.
    StepFrames(10);
    EXPECT_FALSE(done);
    engine.GetTime().SetTimeScale(1.0);
    StepFrames(3);
    EXPECT_FALSE(done);
    StepFrames(1);
    EXPECT_TRUE(done);
}

TEST_F(RoutineSchedulerTest, ZeroSecondWaitStillWaitsForTheNextFrame)
{
    bool done = false;
    auto routine = [](bool& flag) -> Routine
    {
        co_await WaitSeconds(0.0);
        flag = true;
    };
    NewHost().StartRoutine(routine(done));
    EXPECT_FALSE(done);
    // A step of zero length is enough: the wait is over as soon as a new frame comes, even though
    // no time has passed.
    engine.Step(0.0);
    EXPECT_TRUE(done);
}

// The handles are copied into the frame, so the routine does not depend on the caller's vector.
// Waiting one after another takes as long as the longest, since a handle that finished meanwhile
// does not hold up the loop.
Routine WaitInTurn(std::vector<RoutineHandle> handles, double& finishedAt, const engine::Time& time)
{
    for (const RoutineHandle& handle : handles)
    {
        co_await handle;
    }
    finishedAt = time.GameTime();
}

Routine WaitFor(double seconds)
{
    co_await WaitSeconds(seconds);
}

TEST_F(RoutineSchedulerTest, WaitingForParallelRoutinesInTurnEndsWithTheLongest)
{
    Host& host = NewHost();
    std::vector<RoutineHandle> handles;
    for (double seconds : {1.0, 2.0, 3.0})
    {
        handles.push_back(host.StartRoutine(WaitFor(seconds)));
    }
    double finishedAt = -1.0;
    // The waits end at frames 4, 8 and 12. After 11 frames game time is 2.75 s and finishedAt
    // still has its starting value. At frame 12 the waiter must continue in the same frame as the
    // last routine ends, or the time noted would be above 3.0.
    host.StartRoutine(WaitInTurn(handles, finishedAt, engine.GetTime()));
    StepFrames(11);
    EXPECT_EQ(finishedAt, -1.0);
    StepFrames(1);
    EXPECT_DOUBLE_EQ(finishedAt, 3.0);
}

TEST_F(RoutineSchedulerTest, AwaitingAFinishedRoutineContinuesAtOnce)
{
    Host& host = NewHost();
    const RoutineHandle finished = host.StartRoutine(WaitFor(0.0));
    engine.Step(0.1);
    ASSERT_TRUE(finished.HasFinished());
    bool after = false;
    auto waiter = [](RoutineHandle awaited, bool& flag) -> Routine
    {
        co_await awaited;
        flag = true;
    };
    host.StartRoutine(waiter(finished, after));
    // No Step follows the start, so the flag can be set only if awaiting a finished handle does
    // not suspend.
    EXPECT_TRUE(after);
}

Routine Child(std::vector<std::string>& marks)
{
    marks.push_back("child:first");
    co_await NextFrame{};
    marks.push_back("child:second");
}

Routine Parent(std::vector<std::string>& marks)
{
    marks.push_back("parent:before");
    // Awaiting the routine itself, rather than a handle from StartRoutine, makes it part of this
    // one. It has no handle of its own here, stops with the parent, and its exceptions arrive at
    // this line.
    co_await Child(marks);
    marks.push_back("parent:after");
}

TEST_F(RoutineSchedulerTest, AwaitingARoutineRunsItNestedAndContinuesWhenItEnds)
{
    NewHost().StartRoutine(Parent(marks));
    EXPECT_EQ(marks, (std::vector<std::string>{"parent:before", "child:first"}));
    engine.Step(0.1);
    // One step is enough for both marks: the parent continues in the frame in which the child
    // ends.
    EXPECT_EQ(marks, (std::vector<std::string>{"parent:before", "child:first", "child:second",
                                               "parent:after"}));
}

TEST_F(RoutineSchedulerTest, NestedRoutineStopsWithTheHostOfItsParent)
{
    Host& host = NewHost();
    const RoutineHandle handle = host.StartRoutine(Parent(marks));
    // Only the parent was started on this host, yet the child is the one waiting at this moment.
    // Neither may run again, so "child:second" must not appear.
    engine.Scenes().DestroyImmediate(host);
    engine.Step(0.1);
    EXPECT_EQ(marks, (std::vector<std::string>{"parent:before", "child:first"}));
    EXPECT_EQ(handle.End(), RoutineEnd::Stopped);
}

// Sets a flag when the routine's frame is destroyed, which shows its locals were cleaned up.
struct DestroyedFlag
{
    bool* flag;
    ~DestroyedFlag() { *flag = true; }
};

// The first step already counts, so after n frames steps is n + 1. The loop never returns, which
// means that destroyed turns true only when the suspended frame is destroyed from outside.
Routine Forever(int& steps, bool& destroyed)
{
    DestroyedFlag guard{&destroyed};
    for (;;)
    {
        ++steps;
        co_await NextFrame{};
    }
}

struct StopCase
{
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing and
    // convert to one.
    void (*stop)(Engine& engine, Host& host, const RoutineHandle& handle);
    // Frames stepped after the stop before the routine must be gone.
    int framesToTakeEffect;

    friend void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }
};

class RoutineStopTest : public RoutineSchedulerTest, public testing::WithParamInterface<StopCase>
{
};

TEST_P(RoutineStopTest, StopsTheRoutineAndDestroysItsFrame)
{
    const StopCase& c = GetParam();
    SceneObject& parent = NewHostObject("parent");
    // The host sits on a child object, so that one case can deactivate the parent and leave the
    // host's own object alone.
    SceneObject& child = engine.Scenes().CreateObject("child", parent);
    Host& host = child.AddComponent<Host>();
    const RoutineHandle handle = host.StartRoutine(Forever(steps, destroyed));
    engine.Step(0.1);
    // One step came from the start and one from the frame.
    ASSERT_EQ(steps, 2);

    c.stop(engine, host, handle);
    StepFrames(c.framesToTakeEffect);
    EXPECT_EQ(handle.End(), RoutineEnd::Stopped);
    EXPECT_TRUE(destroyed);
    // Noted only now, because a host destroyed at the end of the frame may let its routine take
    // one more step in that frame.
    const int stepsAtStop = steps;
    StepFrames(3);
    EXPECT_EQ(steps, stepsAtStop);
}

// Destroy takes effect at the end of a frame and so needs one Step; the other six must work before
// any frame passes. The last case shows that inactivity reaches a host from an object above it.
INSTANTIATE_TEST_SUITE_P(
    Stops, RoutineStopTest,
    testing::Values(
        StopCase{"ByHandle", [](Engine&, Host&, const RoutineHandle& h) { h.Stop(); }, 0},
        StopCase{"ByHostStopRoutine",
                 [](Engine&, Host& host, const RoutineHandle& h) { host.StopRoutine(h); }, 0},
        StopCase{"HostDestroyedAtOnce",
                 [](Engine& e, Host& host, const RoutineHandle&)
                 { e.Scenes().DestroyImmediate(host); },
                 0},
        StopCase{"HostDestroyedAtEndOfFrame",
                 [](Engine& e, Host& host, const RoutineHandle&) { e.Scenes().Destroy(host); }, 1},
        StopCase{"HostObjectDestroyed",
                 [](Engine& e, Host& host, const RoutineHandle&)
                 { e.Scenes().DestroyImmediate(host.Object()); },
                 0},
        StopCase{"HostObjectDeactivated",
                 [](Engine&, Host& host, const RoutineHandle&) { host.Object().SetActive(false); },
                 0},
        StopCase{"ParentDeactivated",
                 [](Engine&, Host& host, const RoutineHandle&)
                 { host.Object().Parent()->SetActive(false); },
                 0}),
    [](const testing::TestParamInfo<StopCase>& info) { return info.param.name; });

TEST_F(RoutineSchedulerTest, DisablingTheHostComponentKeepsItsRoutinesRunning)
{
    Host& host = NewHost();
    host.StartRoutine(Forever(steps, destroyed));
    host.SetEnabled(false);
    StepFrames(2);
    // One step from the start and two from the frames. A disabled component differs from an
    // inactive object, which stops its routines.
    EXPECT_EQ(steps, 3);
}

TEST_F(RoutineSchedulerTest, AnInactiveHostRefusesToStartARoutine)
{
    ErrorLog errors;
    Host& host = NewHost();
    host.Object().SetActive(false);
    const RoutineHandle handle = host.StartRoutine(Forever(steps, destroyed));
    // Not even the first step may run. The caller still gets a handle it can ask, and it reports
    // the routine as stopped.
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(handle.End(), RoutineEnd::Stopped);
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
    EXPECT_EQ(errors.lines.size(), 1u);
}

Routine StopOwnHost(engine::SceneManager& scenes, Host& host, std::vector<std::string>& marks)
{
    marks.push_back("before");
    // This destroys the host of the routine that is running right now. The coroutine's own frame
    // has to stay alive until it suspends, and the code below makes no further use of host.
    scenes.DestroyImmediate(host.Object());
    // The frame runs on to its next wait, as any code after a stop would.
    marks.push_back("after");
    co_await NextFrame{};
    marks.push_back("never");
}

TEST_F(RoutineSchedulerTest, ARoutineThatDestroysItsOwnHostEndsAtItsNextWait)
{
    Host& host = NewHost();
    const RoutineHandle handle = host.StartRoutine(StopOwnHost(engine.Scenes(), host, marks));
    StepFrames(2);
    // The host already goes away inside StartRoutine, during the first step. The end comes at the
    // following wait, so "after" is there and "never" is not.
    EXPECT_EQ(marks, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(handle.End(), RoutineEnd::Stopped);
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(RoutineSchedulerTest, AWaiterForAStoppedRoutineWaitsUntilItIsStoppedItself)
{
    // The shared host waits for a routine that runs on a host that is later destroyed.
    Host& shared = NewHost("shared");
    Host& directory = NewHost("directory");
    const RoutineHandle awaited = directory.StartRoutine(WaitFor(1.0));
    bool completed = false;
    auto waiter = [](RoutineHandle target, bool& flag) -> Routine
    {
        co_await target;
        flag = true;
    };
    const RoutineHandle waiting = shared.StartRoutine(waiter(awaited, completed));

    engine.Scenes().DestroyImmediate(directory.Object());
    // Ten frames are 2.5 s, well past the one second the awaited routine would have taken. Only
    // its being stopped can explain that the waiter is still waiting.
    StepFrames(10);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(waiting.IsRunning());

    // A stopped routine never counts as finished for those who wait on it, so the waiter has to be
    // stopped itself.
    waiting.Stop();
    EXPECT_EQ(waiting.End(), RoutineEnd::Stopped);
    EXPECT_FALSE(completed);
}

Routine Throws(std::vector<std::string>& marks)
{
    marks.push_back("thrower:begin");
    co_await NextFrame{};
    // Thrown after a wait, so the exception comes up during the engine's frame pass and not inside
    // StartRoutine.
    throw std::runtime_error("broken step");
}

TEST_F(RoutineSchedulerTest, AnExceptionEndsOnlyThatRoutineAndIsLogged)
{
    ErrorLog errors;
    Host& host = NewHost("thrower-host");
    const RoutineHandle other = host.StartRoutine(Forever(steps, destroyed));
    const RoutineHandle thrower = host.StartRoutine(Throws(marks));
    StepFrames(3);

    EXPECT_EQ(thrower.End(), RoutineEnd::Failed);
    EXPECT_TRUE(other.IsRunning());
    // One step at the start plus three frames, so the other routine missed no frame because of the
    // exception, although both share a host.
    EXPECT_EQ(steps, 4);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("broken step"), std::string::npos);
    // The log line has to name the host's object as well as the message, so that a failure can be
    // traced to where it ran.
    EXPECT_NE(errors.lines[0].find("thrower-host"), std::string::npos);
}

TEST_F(RoutineSchedulerTest, ANestedRoutinesExceptionReachesItsParent)
{
    ErrorLog errors;
    auto parent = [](std::vector<std::string>& log) -> Routine
    {
        try
        {
            co_await Throws(log);
        }
        catch (const std::runtime_error& error)
        {
            log.push_back(std::string("caught:") + error.what());
        }
        // A co_await is not allowed inside a catch handler, so the wait comes after it. It also
        // shows that the parent can go on waiting normally once it has caught the exception.
        co_await NextFrame{};
        log.push_back("parent:end");
    };
    const RoutineHandle handle = NewHost().StartRoutine(parent(marks));
    // In frame 1 the child throws and the parent catches and waits again; frame 2 brings
    // "parent:end". As the parent handled the exception, nothing is logged.
    StepFrames(2);
    EXPECT_EQ(marks,
              (std::vector<std::string>{"thrower:begin", "caught:broken step", "parent:end"}));
    EXPECT_TRUE(handle.HasFinished());
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(RoutineSchedulerTest, AWaiterForAFailedRoutineNeverCompletes)
{
    ErrorLog errors;
    Host& host = NewHost();
    const RoutineHandle failing = host.StartRoutine(Throws(marks));
    bool completed = false;
    auto waiter = [](RoutineHandle target, bool& flag) -> Routine
    {
        co_await target;
        flag = true;
    };
    host.StartRoutine(waiter(failing, completed));
    StepFrames(5);
    // A failed routine is like a stopped one to its waiter: it does not count as finished. The
    // single error comes from the routine that threw, and none is added for the waiter.
    EXPECT_FALSE(completed);
    EXPECT_EQ(errors.lines.size(), 1u);
}

TEST_F(RoutineSchedulerTest, ConditionWaitsCheckOncePerFrameAndSkipWhenAlreadyTrue)
{
    int polls = 0;
    bool open = false;
    auto routine = [](int& count, bool& gate, std::vector<std::string>& log) -> Routine
    {
        // A condition that already holds does not suspend, so this mark is written inside
        // StartRoutine.
        co_await WaitUntil([] { return true; });
        log.push_back("until:immediate");
        co_await WaitUntil(
            [&]
            {
                ++count;
                return gate;
            });
        log.push_back("until:opened");
        co_await WaitWhile([&] { return gate; });
        log.push_back("while:closed");
    };
    NewHost().StartRoutine(routine(polls, open, marks));
    EXPECT_EQ(marks, (std::vector<std::string>{"until:immediate"}));
    // The first check happens on reaching the wait, before any frame. Three frames then add one
    // check each, which makes 4.
    EXPECT_EQ(polls, 1);
    StepFrames(3);
    EXPECT_EQ(polls, 4);
    open = true;
    engine.Step(0.1);
    // Once the gate opens, the routine moves on to WaitWhile in the same frame and is held there
    // by the open gate.
    EXPECT_EQ(marks, (std::vector<std::string>{"until:immediate", "until:opened"}));
    StepFrames(2);
    EXPECT_EQ(marks.size(), 2u);
    open = false;
    engine.Step(0.1);
    EXPECT_EQ(marks.back(), "while:closed");
}

TEST_F(RoutineSchedulerTest, AThrowingConditionFailsTheRoutineAndIsLogged)
{
    ErrorLog errors;
    bool armed = false;
    auto routine = [](bool& trigger) -> Routine
    {
        co_await WaitUntil(
            [&]
            {
                if (trigger)
                {
                    throw std::runtime_error("bad condition");
                }
                return false;
            });
    };
    const RoutineHandle handle = NewHost().StartRoutine(routine(armed));
    // Armed only after the start, so the first check passes quietly and the exception comes from a
    // later check made by the scheduler. It must fail the routine like an exception from its own
    // body.
    armed = true;
    engine.Step(0.1);
    EXPECT_EQ(handle.End(), RoutineEnd::Failed);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("bad condition"), std::string::npos);
}

// One owner of a counted resource: copies are owners too, a move hands the ownership over. The
// count goes below zero when the same ownership is released twice.
class Lease
{
public:
    explicit Lease(int& owners) : _owners(&owners) { ++owners; }
    Lease(const Lease& other) : _owners(other._owners)
    {
        // Null marks a lease that was moved from; copying one gives another lease that owns
        // nothing.
        if (_owners != nullptr)
        {
            ++*_owners;
        }
    }
    // Emptying the source leaves the count unchanged: the same ownership simply has a new holder,
    // and the source's destructor then does nothing.
    Lease(Lease&& other) noexcept : _owners(std::exchange(other._owners, nullptr)) {}
    Lease& operator=(const Lease&) = delete;
    Lease& operator=(Lease&&) = delete;
    ~Lease()
    {
        if (_owners != nullptr)
        {
            --*_owners;
        }
    }

private:
    int* _owners;
};

struct OwningWaitCase
{
    const char* name;
    bool openAtStart;
    // Stopped while it waits, so its frame is destroyed with the wait suspended.
    bool stopWhileWaiting;
    // The expected end; a predicate that comes true gives Finished, a stop gives Stopped.
    RoutineEnd end;

    friend void PrintTo(const OwningWaitCase& c, std::ostream* os) { *os << c.name; }
};

class OwningWaitTest : public RoutineSchedulerTest,
                       public testing::WithParamInterface<OwningWaitCase>
{
};

// A predicate that owns what it reads (a shared state, a lease) keeps it for as long as the
// routine waits and releases it exactly once, however the routine ends.
TEST_P(OwningWaitTest, APredicateReleasesWhatItOwnsOnce)
{
    const OwningWaitCase& c = GetParam();
    int owners = 0;
    bool open = c.openAtStart;
    // Observes the shared state without owning it, so it expires exactly when the routine has let
    // go of the last reference.
    std::weak_ptr<bool> watch;
    auto routine = [](int& count, bool& gate, std::weak_ptr<bool>& seen, bool& done) -> Routine
    {
        auto shared = std::make_shared<bool>(false);
        seen = shared;
        // The shared pointer is moved in, so the local variable no longer owns anything and only
        // the predicate and its copies keep the state alive. The flag in it stays false, which
        // leaves the gate to decide.
        const auto isOpen = [lease = Lease(count), shared = std::move(shared), &gate]
        { return gate && !*shared; };
        // Passed by name, so this closure remains in the frame while the wait may hold a copy with
        // a lease of its own.
        co_await WaitUntil(isOpen);
        done = true;
    };
    bool done = false;
    const RoutineHandle handle = NewHost().StartRoutine(routine(owners, open, watch, done));
    if (!c.openAtStart)
    {
        StepFrames(2);
        EXPECT_FALSE(done);
        // Only above zero is required, since the closure and a copy in the wait may both own a
        // lease.
        EXPECT_GT(owners, 0);
        EXPECT_FALSE(watch.expired());
        if (c.stopWhileWaiting)
        {
            handle.Stop();
        }
        else
        {
            open = true;
            engine.Step(0.1);
        }
    }
    EXPECT_EQ(done, !c.stopWhileWaiting);
    EXPECT_EQ(handle.End(), c.end);
    // The handle still exists here and must not keep the frame or its captures alive. A missed
    // release would leave the count above zero, a double one below it.
    EXPECT_EQ(owners, 0);
    EXPECT_TRUE(watch.expired());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, OwningWaitTest,
    testing::Values(OwningWaitCase{"ReadyAtOnce", true, false, RoutineEnd::Finished},
                    OwningWaitCase{"ResumedWhenItHolds", false, false, RoutineEnd::Finished},
                    OwningWaitCase{"StoppedWhileWaiting", false, true, RoutineEnd::Stopped}),
    [](const testing::TestParamInfo<OwningWaitCase>& info) { return info.param.name; });

// Written inside the co_await expression, an owning lambda's captures are released twice by
// g++ 12; the waits refuse it, so it can only come in by name. One that owns nothing still can.
TEST(WaitPredicateTest, AnOwningPredicateIsTakenOnlyByName)
{
    const auto owning = [keep = std::make_shared<int>(0)] { return *keep > 0; };
    using Owning = std::remove_const_t<decltype(owning)>;
    // Owning as the argument type stands for a temporary. It must be refused at compile time, and
    // the trait turns that into a value the test can check.
    EXPECT_FALSE((std::is_constructible_v<WaitUntil<Owning>, Owning>));
    EXPECT_FALSE((std::is_constructible_v<WaitWhile<Owning>, Owning>));
    // An lvalue, const or not, is accepted: the named closure is an object of its own whose
    // captures are released in the usual way.
    EXPECT_TRUE((std::is_constructible_v<WaitUntil<Owning>, const Owning&>));
    EXPECT_TRUE((std::is_constructible_v<WaitWhile<Owning>, Owning&>));

    const int* value = nullptr;
    // A captured raw pointer releases nothing when destroyed, so this predicate may also be
    // written directly in the await expression.
    const auto borrowing = [value] { return value != nullptr; };
    using Borrowing = std::remove_const_t<decltype(borrowing)>;
    EXPECT_TRUE((std::is_constructible_v<WaitUntil<Borrowing>, Borrowing>));
    EXPECT_TRUE((std::is_constructible_v<WaitWhile<Borrowing>, Borrowing>));
}

// Writes to the same list as the routine, so the order of updates and resumes can be read from one
// sequence.
class Recorder final : public Component
{
public:
    explicit Recorder(std::vector<std::string>& marks) : _marks(marks) {}

protected:
    void OnUpdate() override { _marks.push_back("Update"); }
    void OnLateUpdate() override { _marks.push_back("LateUpdate"); }

private:
    std::vector<std::string>& _marks;
};

TEST_F(RoutineSchedulerTest, FrameAndEndOfFrameWaitsResumeAroundTheLateUpdates)
{
    SceneObject& object = NewHostObject("recorder");
    Host& host = object.AddComponent<Host>();
    object.AddComponent<Recorder>(marks);
    auto routine = [](std::vector<std::string>& log) -> Routine
    {
        co_await NextFrame{};
        log.push_back("frame");
        co_await EndOfFrame{};
        log.push_back("end-of-frame");
        // Awaited while the end of frame 1 is being handled, so it must wait for the end of frame
        // 2 and not resume again in the same pass.
        co_await EndOfFrame{};
        log.push_back("end-of-next-frame");
    };
    host.StartRoutine(routine(marks));
    StepFrames(2);
    // A frame runs updates, then routines waiting for the frame, then late updates, then routines
    // waiting for its end. In frame 2 the routine waits only for the end, so nothing stands
    // between Update and LateUpdate.
    EXPECT_EQ(marks, (std::vector<std::string>{"Update", "frame", "LateUpdate", "end-of-frame",
                                               "Update", "LateUpdate", "end-of-next-frame"}));
}

TEST_F(RoutineSchedulerTest, SteppingRunningRoutinesAllocatesNothing)
{
    Host& host = NewHost();
    for (int& counter : counters)
    {
        host.StartRoutine(Forever(counter, destroyed));
    }
    auto timed = [](double seconds) -> Routine
    {
        for (;;)
        {
            co_await WaitSeconds(seconds);
            co_await WaitRealSeconds(seconds);
            co_await WaitUntil([] { return false; });
        }
    };
    host.StartRoutine(timed(0.5));
    // Starting routines may allocate, so that and a few warm-up frames come before the counting.
    // The timed routine finishes its first half second at frame 2 and has 0.25 s of its real-time
    // wait left.
    StepFrames(3);

    enginetest::BeginCountingAllocations();
    // The remaining 0.25 s end after about 15 of these frames, and the condition is polled for the
    // rest. The counted stretch thus covers both a running timer and the change to another kind of
    // wait, besides the 64 endless routines.
    StepFrames(50, 1.0 / 60.0);
    EXPECT_EQ(enginetest::EndCountingAllocations(), 0);
    // One step at the start, 3 warm-up frames and 50 counted ones give 54, which shows that the
    // routines really ran while nothing was allocated.
    EXPECT_EQ(counters.front(), 54);
}

} // namespace
