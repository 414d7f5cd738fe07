/*
 * Checks the life of a single tween from its delay and start through updates and loops to
 * completion or killing, and how the runner ends tweens by target. Setters are chained on the new
 * tween before the first frame, and a handle is kept where the test needs to ask about the tween
 * later. Time passes in frames of 0.125 s, and linear eases keep the expected values simple.
 * Targets are scene objects or single components. Routines that wait for a tween and components
 * that start one during an update check how tweens fit into the engine's frame.
 */
#include "engine/tween/Tween.h"

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTween.h"
#include "tests/engine/tween/TweenTestSupport.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace
{

using engine::Component;
using engine::Ease;
using engine::LoopType;
using engine::Routine;
using engine::SceneObject;
using engine::Tween;
using engine::TweenHandle;
using engine::Vec3;

class TweenTest : public engine::testing::TweenFixture
{
protected:
    float X(const SceneObject& object) const { return object.GetTransform().Position().x; }
};

// A component with a plain value, for tweens aimed at a component rather than an object.
class Dial final : public Component
{
public:
    float Value() const { return _value; }
    void SetValue(float value) { _value = value; }

private:
    float _value = 0.0f;
};

// Builds a tween from a getter and a setter, the way a value without a ready-made helper is
// animated. The tween is returned so that callers can add an ease and callbacks.
Tween& TurnDial(engine::Tweens& tweens, Dial& dial, float to, double duration)
{
    // The getter and setter outlive this call, so they hold a copy of the handle and not the local
    // reference to the dial.
    engine::Handle<Dial> handle(dial);
    return engine::TweenTo<float>(
               tweens, [handle] { return handle->Value(); },
               [handle](float value) { handle->SetValue(value); }, to, duration)
        .SetTarget(dial);
}

// One row of the loop table: the settings of the tween and where x should be at given times. Loops
// of -1 mean endless, and those rows expect the tween to be active still after the last sample.
struct LoopCase
{
    const char* name;
    int loops;
    LoopType type;
    Ease ease;
    // Seconds since the tween was made, and x then (the tween runs 0 to 10 over 1 s).
    std::vector<std::pair<double, float>> samples;
    bool isActiveAfterwards;
};

TEST_F(TweenTest, LoopsRestartAlternateOrAddUp)
{
    // Rows run from 0 to 10 in loops of 1 s. At 1.25 s a restart is 0.25 into its second loop, x
    // 2.5; a yoyo is on its way back, x 7.5; an incremental one adds to the 10 it has reached, x
    // 12.5. OutQuad gives 1 - 0.75 * 0.75 = 0.4375 at 0.25. Backward at 1.25 it is read at 0.75,
    // which gives 9.375, where easing the return trip afresh would give 5.625.
    const LoopCase cases[] = {
        {"restart",
         3,
         LoopType::Restart,
         Ease::Linear,
         {{0.5, 5.0f}, {1.25, 2.5f}, {2.75, 7.5f}, {3.0, 10.0f}},
         false},
        {"yoyo, odd count ends at the end",
         3,
         LoopType::Yoyo,
         Ease::Linear,
         {{0.5, 5.0f}, {1.25, 7.5f}, {2.25, 2.5f}, {3.0, 10.0f}},
         false},
        {"yoyo, even count ends at the start",
         2,
         LoopType::Yoyo,
         Ease::Linear,
         {{1.75, 2.5f}, {2.0, 0.0f}},
         false},
        {"yoyo plays the ease backward",
         2,
         LoopType::Yoyo,
         Ease::OutQuad,
         {{0.25, 4.375f}, {1.25, 9.375f}, {2.0, 0.0f}},
         false},
        {"incremental",
         3,
         LoopType::Incremental,
         Ease::Linear,
         {{1.25, 12.5f}, {2.5, 25.0f}, {3.0, 30.0f}},
         false},
        {"endless yoyo", -1, LoopType::Yoyo, Ease::Linear, {{10.25, 2.5f}, {11.25, 7.5f}}, true},
        {"endless incremental", -1, LoopType::Incremental, Ease::Linear, {{4.5, 45.0f}}, true},
    };
    for (const LoopCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SceneObject& object = Make();
        TweenHandle tween =
            engine::MoveXTo(tweens, object, 10.0f, 1.0).SetEase(c.ease).SetLoops(c.loops, c.type);
        double elapsed = 0.0;
        for (const auto& [at, x] : c.samples)
        {
            // Samples hold times since the start while Run takes a span, so the times in a row
            // have to rise. They are multiples of the 0.125 s frame, so the frames land on them.
            Run(at - elapsed);
            elapsed = at;
            EXPECT_NEAR(X(object), x, 1e-4f) << "after " << at << " s";
        }
        EXPECT_EQ(tween.IsActive(), c.isActiveAfterwards);
        // The endless rows are still running here and would go on under the rows that follow. On
        // the finished ones this does nothing.
        tween.Kill();
    }
}

TEST_F(TweenTest, DelayWaitsAndStartValuesAreReadWhenItEnds)
{
    SceneObject& object = Make();
    int starts = 0;
    // The delay ends at 0.5 s. From 4, where the object is by then, half of the remaining 6 gives
    // 7 at 1.0 s, and the end at 1.5 s is still the given 10.
    engine::MoveXTo(tweens, object, 10.0f, 1.0)
        .SetEase(Ease::Linear)
        .SetDelay(0.5)
        .OnStart([&starts] { ++starts; });
    Run(0.25);
    EXPECT_EQ(X(object), 0.0f);
    EXPECT_EQ(starts, 0);
    // Something else moves the object while the tween waits: the tween starts from there.
    object.GetTransform().SetPositionX(4.0f);
    Run(0.25);
    EXPECT_EQ(starts, 1);
    // In the frame where the delay ends, no time is left over for the move, so the tween has
    // started but x is unchanged.
    EXPECT_EQ(X(object), 4.0f);
    Run(0.5);
    EXPECT_NEAR(X(object), 7.0f, 1e-5f);
    Run(0.5);
    EXPECT_NEAR(X(object), 10.0f, 1e-5f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, EndingFiresCompleteThenKillOnceAndTheHandleReadsDead)
{
    SceneObject& object = Make();
    std::vector<std::string> calls;
    int updates = 0;
    TweenHandle tween = engine::MoveXTo(tweens, object, 10.0f, 0.5)
                            .OnUpdate([&updates] { ++updates; })
                            .OnComplete([&] { calls.push_back("complete"); })
                            .OnKill([&] { calls.push_back("kill"); });
    // Three frames of the four that 0.5 s takes, so the next step is the one that ends the tween.
    Run(0.375);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(calls.empty());
    Step();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
    // The frame that ends the tween counts as an update too.
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(X(object), 10.0f);

    // Controls on a dead handle do nothing.
    tween.Kill(true);
    tween.Complete();
    Run(0.5);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, KillingOrCompletingByTargetReachesEveryTweenOfTheObjectOnly)
{
    enum class Action
    {
        Kill,
        KillAndComplete,
        Complete,
    };
    struct Case
    {
        const char* name;
        Action action;
        float expectedX;
        float expectedDial;
        int completions;
    };
    // Halfway through, x is 5 and the dial is 50. A plain kill leaves them there with no
    // completion, and the other two actions jump to 10 and 100 and complete both tweens.
    const Case cases[] = {
        {"kill stops where it is", Action::Kill, 5.0f, 50.0f, 0},
        {"kill with complete jumps to the end", Action::KillAndComplete, 10.0f, 100.0f, 2},
        {"complete jumps to the end", Action::Complete, 10.0f, 100.0f, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SceneObject& target = Make("target");
        SceneObject& bystander = Make("bystander");
        Dial& dial = target.AddComponent<Dial>();
        int completions = 0;
        int kills = 0;
        // The return type is spelled out because a lambda without it would return the tween by
        // value and not the one in the runner. The counters live for one pass of the loop, and
        // both tweens that refer to them have ended by its end.
        auto count = [&](Tween& tween) -> Tween&
        {
            return tween.SetEase(Ease::Linear)
                .OnComplete([&completions] { ++completions; })
                .OnKill([&kills] { ++kills; });
        };
        count(engine::MoveXTo(tweens, target, 10.0f, 1.0));
        // This tween is aimed at a component of the target, yet ending tweens by the object has to
        // reach it as well.
        count(TurnDial(tweens, dial, 100.0f, 1.0));
        TweenHandle other = engine::MoveXTo(tweens, bystander, 10.0f, 1.0).SetEase(Ease::Linear);
        Run(0.5);

        int ended = 0;
        switch (c.action)
        {
        case Action::Kill:
            ended = tweens.Kill(target);
            break;
        case Action::KillAndComplete:
            ended = tweens.Kill(target, true);
            break;
        case Action::Complete:
            ended = tweens.Complete(target);
            break;
        }
        EXPECT_EQ(ended, 2);
        EXPECT_NEAR(X(target), c.expectedX, 1e-5f);
        EXPECT_NEAR(dial.Value(), c.expectedDial, 1e-4f);
        EXPECT_EQ(completions, c.completions);
        // The kill callback fires in all three cases, completion included, so it marks the end of
        // a tween however that comes about.
        EXPECT_EQ(kills, 2);
        EXPECT_FALSE(tweens.IsTweening(target));
        // Another 0.25 s takes the bystander from 5 to 7.5, while a tween left running on the
        // target would change x here.
        Run(0.25);
        EXPECT_NEAR(X(target), c.expectedX, 1e-5f) << "the killed tweens stay still";
        EXPECT_NEAR(X(bystander), 7.5f, 1e-5f);
        // The bystander's tween has 0.25 s to go and is ended by hand, so that it does not run on
        // into the next case.
        other.Kill();
    }
}

TEST_F(TweenTest, ATweenStartedByACompletionCallbackSurvivesTheCompleteThatFiredIt)
{
    SceneObject& object = Make();
    TweenHandle next;
    // The completion callback starts a second tween on the same object while Complete is still at
    // work. If that call picked up the new tween as well, x would be 0 and the count would not be
    // 1.
    engine::MoveXTo(tweens, object, 10.0f, 1.0)
        .OnComplete([&] { next = engine::MoveXTo(tweens, object, 0.0f, 1.0); });
    Step();
    EXPECT_EQ(tweens.Complete(object), 1);
    EXPECT_EQ(X(object), 10.0f);
    EXPECT_TRUE(next.IsActive());
    Run(1.0);
    EXPECT_NEAR(X(object), 0.0f, 1e-5f);
}

TEST_F(TweenTest, CompletingAnEndlessTweenEndsTheLoopUnderWay)
{
    SceneObject& object = Make();
    bool completed = false;
    TweenHandle tween = engine::MoveXTo(tweens, object, 10.0f, 1.0)
                            .SetEase(Ease::Linear)
                            .SetLoops(-1, LoopType::Yoyo)
                            .OnComplete([&completed] { completed = true; });
    // 1.25 s is inside the second loop, the first one to run backward. An endless tween has no
    // last loop to jump to, so completing it finishes this one.
    Run(1.25);
    tween.Complete();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(X(object), 0.0f) << "the second loop runs backward, to the start";
}

// Run counts real time, and the time scale changes just what the game tween sees of it.
TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeTweensButNotRealTimeOnes)
{
    SceneObject& game = Make("game");
    SceneObject& real = Make("real");
    engine::MoveXTo(tweens, game, 10.0f, 1.0).SetEase(Ease::Linear);
    engine::MoveXTo(tweens, real, 10.0f, 1.0).SetEase(Ease::Linear).SetIgnoreTimeScale();
    Run(0.25);
    engine.GetTime().SetTimeScale(0.0);
    // Half a second at scale 0 adds nothing to the game tween, while the real-time one goes from
    // 2.5 to 7.5.
    Run(0.5);
    EXPECT_NEAR(X(game), 2.5f, 1e-5f);
    EXPECT_NEAR(X(real), 7.5f, 1e-5f);
    engine.GetTime().SetTimeScale(0.5);
    // At scale 0.5 the game tween gets 0.25 s and moves on from 2.5 to 5. The real-time tween
    // reaches its full second on the way and stays at 10.
    Run(0.5);
    EXPECT_NEAR(X(game), 5.0f, 1e-5f);
    EXPECT_NEAR(X(real), 10.0f, 1e-5f);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensSilently)
{
    SceneObject& doomed = Make("doomed");
    SceneObject& holder = Make("holder");
    Dial& dial = holder.AddComponent<Dial>();
    int callbacks = 0;
    // One counter serves completion and kill alike, because neither may be called once the target
    // is gone.
    auto count = [&callbacks] { ++callbacks; };
    TweenHandle onObject =
        engine::MoveXTo(tweens, doomed, 10.0f, 1.0).OnComplete(count).OnKill(count);
    TweenHandle onComponent = TurnDial(tweens, dial, 10.0f, 1.0).OnComplete(count).OnKill(count);
    SceneObject& pausedDoomed = Make("paused");
    TweenHandle paused =
        engine::MoveXTo(tweens, pausedDoomed, 10.0f, 1.0).OnComplete(count).OnKill(count);
    // A paused tween does not advance, so this one shows that the loss of a target is noticed
    // without it playing.
    paused.Pause();
    // A second dial on the same holder, whose tween meets the kill by object below before another
    // frame has passed. No handle is kept; the active count at the end covers it.
    Dial& killedDial = holder.AddComponent<Dial>();
    TurnDial(tweens, killedDial, 10.0f, 1.0).OnComplete(count).OnKill(count);
    Run(0.25);
    engine.Scenes().DestroyImmediate(doomed);
    engine.Scenes().DestroyImmediate(dial);
    engine.Scenes().DestroyImmediate(pausedDoomed);
    engine.Scenes().DestroyImmediate(killedDial);
    // Killing the holder's tweens now must not call back about a dial that is gone.
    tweens.Kill(holder);
    Run(1.0);
    EXPECT_FALSE(onObject.IsActive());
    EXPECT_FALSE(onComponent.IsActive());
    EXPECT_FALSE(paused.IsActive()) << "paused or not";
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// Has no behaviour of its own; the tests need a component on which to start their routines.
class Host final : public Component
{
};

// Notes the frame in which the wait ends. The handle is taken by value, so the suspended coroutine
// keeps its own copy. The engine and the result are references and have to outlive the routine,
// which is why the tests hold the results as locals.
Routine AwaitTween(TweenHandle tween, engine::Engine& engine, std::uint64_t& resumedAt)
{
    co_await tween;
    resumedAt = engine.GetTime().FrameCount();
}

// Waits for the same thing through the explicit wait object, so that both spellings can be held to
// the same frame.
Routine AwaitWithWaitForTween(TweenHandle tween, engine::Engine& engine, std::uint64_t& resumedAt)
{
    co_await engine::WaitForTween(tween);
    resumedAt = engine.GetTime().FrameCount();
}

TEST_F(TweenTest, ARoutineAwaitingATweenResumesInTheFrameItEnds)
{
    Host& host = Make("host").AddComponent<Host>();
    SceneObject& object = Make();
    std::uint64_t completedAt = 0;
    // The completion callback records the frame in which the tween ends, which gives the routines
    // an exact frame to match and not just a later one.
    TweenHandle tween = engine::MoveXTo(tweens, object, 10.0f, 0.5)
                            .OnComplete([&] { completedAt = engine.GetTime().FrameCount(); });
    std::uint64_t resumedAt = 0;
    std::uint64_t alsoResumedAt = 0;
    host.StartRoutine(AwaitTween(tween, engine, resumedAt));
    host.StartRoutine(AwaitWithWaitForTween(tween, engine, alsoResumedAt));
    Run(0.375);
    // Zero still means that the routine has not resumed, as the frame count has passed 0 by now.
    EXPECT_EQ(resumedAt, 0u);
    Step();
    EXPECT_NE(completedAt, 0u);
    EXPECT_EQ(resumedAt, completedAt);
    EXPECT_EQ(alsoResumedAt, completedAt);
}

TEST_F(TweenTest, ARoutineAwaitingAKilledTweenResumesToo)
{
    Host& host = Make("host").AddComponent<Host>();
    SceneObject& object = Make();
    TweenHandle tween = engine::MoveXTo(tweens, object, 10.0f, 5.0);
    std::uint64_t resumedAt = 0;
    host.StartRoutine(AwaitTween(tween, engine, resumedAt));
    Step();
    // The kill happens between frames, and the routine picks it up in the step that follows. A
    // tween that is killed ends the wait as a finished one does.
    tweens.Kill(object);
    Step();
    EXPECT_EQ(resumedAt, engine.GetTime().FrameCount());

    std::uint64_t resumedAtOnce = 0;
    host.StartRoutine(AwaitTween(tween, engine, resumedAtOnce));
    // No step has been made since the routine started, so it ran to its end inside StartRoutine
    // without suspending.
    EXPECT_EQ(resumedAtOnce, engine.GetTime().FrameCount()) << "an ended tween is no wait";
}

TEST_F(TweenTest, RelativeAndFromTakeTheirValueFromTheTarget)
{
    SceneObject& object = Make();
    object.GetTransform().SetLocalPosition({5.0f, 5.0f, 0.0f});
    object.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});

    // Moving by -4 takes y from 5 to 1, with 3 at the halfway point.
    engine::LocalMoveBy(tweens, object, {0.0f, -4.0f, 0.0f}, 1.0).SetEase(Ease::Linear);
    // From turns the tween round: the given 0 becomes the start and the present scale of 2 the
    // end, so the scale is 1 at half time.
    engine::ScaleTo(tweens, object, 0.0f, 1.0).SetEase(Ease::Linear).From();
    EXPECT_EQ(object.GetTransform().LocalScale(), (Vec3{0.0f, 0.0f, 0.0f}))
        << "from jumps to its value at once";
    Run(0.5);
    EXPECT_NEAR(object.GetTransform().LocalPosition().y, 3.0f, 1e-5f);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.0f, 1e-5f);
    Run(0.5);
    EXPECT_NEAR(object.GetTransform().LocalPosition().y, 1.0f, 1e-5f);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 2.0f, 1e-5f);

    // Relative from: starts offset from where it is and comes back.
    engine::LocalMoveYTo(tweens, object, 10.0f, 1.0).SetEase(Ease::Linear).SetRelative().From();
    EXPECT_NEAR(object.GetTransform().LocalPosition().y, 11.0f, 1e-5f);
    Run(1.0);
    EXPECT_NEAR(object.GetTransform().LocalPosition().y, 1.0f, 1e-5f);
}

TEST_F(TweenTest, BlendableMovesAddUpWithEachOtherAndWithOtherCode)
{
    SceneObject& object = Make();
    engine::BlendableLocalMoveBy(tweens, object, {10.0f, 0.0f, 0.0f}, 1.0).SetEase(Ease::Linear);
    engine::BlendableLocalMoveBy(tweens, object, {0.0f, 4.0f, 0.0f}, 0.5).SetEase(Ease::Linear);
    // After 0.25 s the long move has given a quarter of 10 and the short one half of 4.
    Run(0.25);
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 2.5f, 1e-5f);
    EXPECT_NEAR(object.GetTransform().LocalPosition().y, 2.0f, 1e-5f);
    // A jump from outside in the middle of both moves. It has to survive, which makes the final x
    // 100 + 10 = 110.
    object.GetTransform().MoveLocalBy({100.0f, 0.0f, 0.0f});
    Run(0.75);
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 110.0f, 1e-4f);
    EXPECT_NEAR(object.GetTransform().LocalPosition().y, 4.0f, 1e-5f);

    // Plain relative moves started alongside do not add up: each sets the whole position,
    // so the later one holds x where it found it.
    SceneObject& plain = Make("plain");
    engine::LocalMoveBy(tweens, plain, {10.0f, 0.0f, 0.0f}, 1.0);
    engine::LocalMoveBy(tweens, plain, {0.0f, 4.0f, 0.0f}, 1.0);
    Run(1.0);
    // The later move holds the x it read at its own start, so the check is a bound, well under the
    // 10 that moves which add up would reach.
    EXPECT_LT(plain.GetTransform().LocalPosition().x, 5.0f);
    EXPECT_NEAR(plain.GetTransform().LocalPosition().y, 4.0f, 1e-5f);
}

TEST_F(TweenTest, APausedTweenHoldsUntilPlayed)
{
    SceneObject& object = Make();
    TweenHandle tween = engine::MoveXTo(tweens, object, 10.0f, 1.0).SetEase(Ease::Linear);
    tween.Pause();
    // A full second, the whole length of the tween, passes while it is paused, and none of it may
    // count.
    Run(1.0);
    EXPECT_EQ(X(object), 0.0f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    // The time spent paused is not made up for: half a second of play gives half of the way.
    Run(0.5);
    EXPECT_NEAR(X(object), 5.0f, 1e-5f);
}

// Made between frames, a tween moves by the whole next frame; made during a frame's updates,
// it starts in that frame and moves from the next, so neither skips nor gains time.
class StartsTweenOnFirstUpdate final : public Component
{
public:
    explicit StartsTweenOnFirstUpdate(engine::Tweens& tweens) : _tweens(tweens) {}

protected:
    void OnUpdate() override
    {
        // Without this guard a new tween would start in each update, reading its start afresh, and
        // the test could not follow a single one.
        if (!_hasStarted)
        {
            _hasStarted = true;
            engine::MoveXTo(_tweens, Object(), 10.0f, 1.0).SetEase(Ease::Linear);
        }
    }

private:
    // A reference to the runner passed in by the test, which has to outlive the component.
    engine::Tweens& _tweens;
    bool _hasStarted = false;
};

TEST_F(TweenTest, ATweenMadeDuringAnUpdateMovesFromTheNextFrame)
{
    SceneObject& between = Make("between");
    engine::MoveXTo(tweens, between, 10.0f, 1.0).SetEase(Ease::Linear);
    SceneObject& during = Make("during");
    // The argument is passed on to the component's constructor.
    during.AddComponent<StartsTweenOnFirstUpdate>(tweens);
    Step();
    // One frame of 0.125 s is an eighth of the way to 10, which is 1.25. The other object gets
    // there one frame later.
    EXPECT_NEAR(X(between), 1.25f, 1e-5f);
    EXPECT_EQ(X(during), 0.0f);
    Step();
    EXPECT_NEAR(X(during), 1.25f, 1e-5f);
}

TEST_F(TweenTest, ZeroLengthTweensAndDelayedCallsEndOnTime)
{
    SceneObject& object = Make();
    // With no length at all the tween still waits for the next step and then lands on its end
    // value, with no division by the zero duration showing in x.
    engine::MoveXTo(tweens, object, 10.0f, 0.0);
    int calls = 0;
    tweens.DelayedCall(0.5, [&calls] { ++calls; });
    Step();
    EXPECT_EQ(X(object), 10.0f);
    // Together with the step above this makes 0.375 s, one frame short of the delayed call.
    Run(0.25);
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    // Another second passes to show that the call is not repeated.
    Run(1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ACallbackThatKillsItsOwnTweenStopsItThere)
{
    SceneObject& object = Make();
    int completions = 0;
    TweenHandle tween;
    tween = engine::MoveXTo(tweens, object, 10.0f, 1.0)
                .SetEase(Ease::Linear)
                .OnUpdate(
                    [&]
                    {
                        // Linear steps of 1.25 reach 5 in the fourth frame, so the kill comes from
                        // inside the tween's own update callback.
                        if (X(object) >= 5.0f)
                        {
                            tweens.Kill(object);
                        }
                    })
                .OnComplete([&completions] { ++completions; });
    // The half second after the kill would carry x on to 10 and fire the completion if the tween
    // were still running.
    Run(1.0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_NEAR(X(object), 5.0f, 1e-5f);
    EXPECT_EQ(completions, 0);
}

} // namespace
