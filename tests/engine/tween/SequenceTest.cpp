/*
 * Checks how a sequence places tweens, intervals and callbacks on one timeline and plays them as a
 * single tween. Tweens are made on the runner first and then handed to the sequence, which takes
 * them over as long as neither has started. From there the delay, loops, completion and killing
 * act on the whole. Frames last 0.125 s, and the times in the tests are multiples of that, so
 * values can be checked at exact places.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using engine::Ease;
using engine::LoopType;
using engine::SceneObject;
using engine::Sequence;
using engine::TweenHandle;

class SequenceTest : public engine::testing::TweenFixture
{
protected:
    // A linear move of x from where it is to the value, over the seconds.
    engine::Tween& MoveX(SceneObject& object, float x, double seconds)
    {
        // SetEase hands back the tween, so callers can chain more settings or pass the result to
        // Append. The linear ease makes x proportional to time, which the expected values below
        // rely on.
        return engine::MoveXTo(tweens, object, x, seconds).SetEase(Ease::Linear);
    }
    float X(const SceneObject& object) const { return object.GetTransform().Position().x; }
    // Reads the local y scale, not a position. Tests pair an x move with a y scale so that two
    // tweens of one object can be told apart.
    float Y(const SceneObject& object) const { return object.GetTransform().LocalScale().y; }
};

TEST_F(SequenceTest, AppendPlaysOneAfterAnotherAndInsertAtItsTime)
{
    struct Case
    {
        const char* name;
        bool insertSecond;
        double secondStart;
        double length;
    };
    // Appending puts the second move after the first, 1.0 + 1.0 = 2.0 s. Inserting at 0.5 s
    // overlaps them, and the later end, 0.5 + 1.0 = 1.5 s, sets the length.
    const Case cases[] = {
        {"appended", false, 1.0, 2.0},
        {"inserted at 0.5 s", true, 0.5, 1.5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SceneObject& first = Make("first");
        SceneObject& second = Make("second");
        Sequence& sequence = tweens.CreateSequence();
        sequence.Append(MoveX(first, 10.0f, 1.0));
        if (c.insertSecond)
        {
            sequence.Insert(c.secondStart, MoveX(second, 10.0f, 1.0));
        }
        else
        {
            sequence.Append(MoveX(second, 10.0f, 1.0));
        }
        EXPECT_DOUBLE_EQ(sequence.Duration(), c.length);
        // The handle can still be asked about the sequence after it has ended, as the last check
        // of the loop does.
        TweenHandle handle = sequence;
        EXPECT_EQ(tweens.ActiveCount(), 1u) << "the sequence holds its tweens";

        Run(c.secondStart);
        EXPECT_NEAR(X(first), static_cast<float>(c.secondStart) * 10.0f, 1e-4f);
        EXPECT_EQ(X(second), 0.0f);
        Run(0.25);
        EXPECT_NEAR(X(second), 2.5f, 1e-4f);
        // Both cases have 0.75 s left here: 2.0 - 1.0 - 0.25 and 1.5 - 0.5 - 0.25.
        Run(c.length - c.secondStart - 0.25);
        EXPECT_NEAR(X(first), 10.0f, 1e-4f);
        EXPECT_NEAR(X(second), 10.0f, 1e-4f);
        EXPECT_FALSE(handle.IsActive());
    }
}

TEST_F(SequenceTest, CallbacksAndIntervalsFireAtTheirPlaceOnce)
{
    SceneObject& object = Make();
    std::vector<std::string> journal;
    auto note = [&](std::string what)
    {
        // The label is copied into the callback, which runs long after note has returned. The
        // journal outlives the run and is held by reference.
        return [&journal, what, this]
        { journal.push_back(what + " at " + std::to_string(engine.GetTime().FrameCount())); };
    };
    Sequence& sequence = tweens.CreateSequence();
    sequence.AppendCallback(note("begin"))
        .Append(MoveX(object, 10.0f, 0.5).OnComplete(note("moved")))
        .AppendInterval(0.25)
        .AppendCallback(note("after interval"))
        .InsertCallback(0.25, note("inserted"));
    sequence.OnComplete(note("sequence complete"));
    // Callbacks take no time, so the length is the 0.5 s move plus the 0.25 s interval. The
    // callback inserted at 0.25 s lies inside that and adds nothing.
    EXPECT_DOUBLE_EQ(sequence.Duration(), 0.75);
    // Runs well past the end, so a callback that fired twice would show up in the journal.
    Run(2.0);
    // Frames of 0.125 s: 0.25 s is frame 2, 0.5 s frame 4, 0.75 s frame 6.
    EXPECT_EQ(journal, (std::vector<std::string>{"begin at 1", "inserted at 2", "moved at 4",
                                                 "after interval at 6", "sequence complete at 6"}));
}

TEST_F(SequenceTest, DelayAndLoopsApplyToTheWholeSequence)
{
    SceneObject& object = Make();
    int begins = 0;
    Sequence& sequence = tweens.CreateSequence();
    sequence.AppendCallback([&begins] { ++begins; })
        .Append(MoveX(object, 10.0f, 0.5))
        .Append(MoveX(object, 0.0f, 0.5));
    // The delay passes once, ahead of the first loop, so the whole takes 0.25 + 3 * 1.0 = 3.25 s.
    sequence.SetDelay(0.25).SetLoops(3, LoopType::Restart);
    Run(0.125);
    EXPECT_EQ(begins, 0);
    // Now at 0.5 s, less the delay, this is 0.25 s into the first loop and halfway through the
    // move to 10.
    Run(0.375);
    EXPECT_EQ(begins, 1);
    EXPECT_NEAR(X(object), 5.0f, 1e-4f);
    Run(1.0);
    EXPECT_EQ(begins, 2) << "each restart passes the callback again";
    EXPECT_NEAR(X(object), 5.0f, 1e-4f);
    Run(2.0);
    EXPECT_EQ(begins, 3);
    EXPECT_NEAR(X(object), 0.0f, 1e-4f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SequenceTest, AYoyoSequencePlaysItsTweensBackward)
{
    SceneObject& object = Make();
    Sequence& sequence = tweens.CreateSequence();
    sequence.Append(MoveX(object, 10.0f, 0.5))
        .Append(engine::ScaleYTo(tweens, object, 3.0f, 0.5).SetEase(Ease::Linear));
    sequence.SetLoops(2, LoopType::Yoyo);
    // This is 0.25 s into the backward loop, which is place 0.75 s of the sequence. The move is
    // still at its end, and the scale is halfway between 1 and 3.
    Run(1.25);
    EXPECT_NEAR(X(object), 10.0f, 1e-4f);
    EXPECT_NEAR(Y(object), 2.0f, 1e-4f);
    // At place 0.25 s the scale tween has been rewound to its start, and the move is halfway back.
    Run(0.5);
    EXPECT_NEAR(X(object), 5.0f, 1e-4f);
    EXPECT_NEAR(Y(object), 1.0f, 1e-4f);
    Run(0.25);
    EXPECT_NEAR(X(object), 0.0f, 1e-4f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SequenceTest, KillingAnObjectKillsTheSequencesThatMoveIt)
{
    SceneObject& ping = Make("ping");
    SceneObject& other = Make("other");
    int completions = 0;
    Sequence& sequence = tweens.CreateSequence();
    TweenHandle inner = MoveX(ping, 10.0f, 1.0);
    sequence.Append(MoveX(ping, 10.0f, 1.0)).AppendCallback([&completions] { ++completions; });
    // Placing the tween through its handle keeps a way to watch it from outside while the sequence
    // holds it.
    sequence.Append(*inner.Get());
    TweenHandle whole = sequence;
    TweenHandle unrelated = MoveX(other, 10.0f, 1.0);
    Run(0.5);
    EXPECT_TRUE(inner.IsActive()) << "a tween in a sequence lives as long as its sequence";
    // The sequence holds two moves of ping but ends as one, so the count is 1.
    EXPECT_EQ(tweens.Kill(ping), 1);
    EXPECT_FALSE(whole.IsActive());
    EXPECT_FALSE(inner.IsActive());
    EXPECT_TRUE(unrelated.IsActive());
    // The callback sits at 1.0 s and the kill came at 0.5 s, so it was not reached.
    EXPECT_EQ(completions, 0);
}

TEST_F(SequenceTest, CompletingASequencePassesEverythingInIt)
{
    SceneObject& object = Make();
    std::vector<std::string> journal;
    Sequence& sequence = tweens.CreateSequence();
    sequence.Append(MoveX(object, 10.0f, 1.0).OnComplete([&] { journal.push_back("move"); }))
        .AppendCallback([&] { journal.push_back("callback"); })
        .Append(engine::ScaleYTo(tweens, object, 0.0f, 1.0));
    sequence.OnComplete([&] { journal.push_back("sequence"); });
    Run(0.25);
    // Only 0.25 s of 2 s have played. What is left is passed in timeline order, and the sequence's
    // own completion comes last.
    tweens.Complete(object);
    EXPECT_EQ(journal, (std::vector<std::string>{"move", "callback", "sequence"}));
    EXPECT_EQ(X(object), 10.0f);
    EXPECT_EQ(Y(object), 0.0f);
}

TEST_F(SequenceTest, ATweenOfADestroyedObjectDropsOutWhileTheRestPlays)
{
    SceneObject& doomed = Make("doomed");
    SceneObject& survivor = Make("survivor");
    bool completed = false;
    Sequence& sequence = tweens.CreateSequence();
    // Both moves cover 0 to 1 s, so the doomed one is under way when its object is destroyed.
    sequence.Append(MoveX(doomed, 10.0f, 1.0)).Insert(0.0, MoveX(survivor, 10.0f, 1.0));
    sequence.OnComplete([&completed] { completed = true; });
    Run(0.25);
    engine.Scenes().DestroyImmediate(doomed);
    // This brings the total to 1.25 s, past the 1.0 s length, so the sequence completes on its
    // usual schedule despite the lost tween.
    Run(1.0);
    EXPECT_TRUE(completed);
    EXPECT_NEAR(X(survivor), 10.0f, 1e-4f);
}

TEST_F(SequenceTest, OnlyFreshTweensCanBePlacedBeforeTheSequenceStarts)
{
    SceneObject& object = Make();
    TweenHandle running = MoveX(object, 10.0f, 1.0);
    // This step starts the tween, and that is what bars it from the sequence below.
    Step();
    Sequence& sequence = tweens.CreateSequence();
    sequence.Append(*running.Get());
    EXPECT_DOUBLE_EQ(sequence.Duration(), 0.0) << "a started tween stays with the runner";
    sequence.Append(MoveX(object, 0.0f, 1.0));
    // Starts the sequence with its single move, which closes it to further tweens.
    Step();
    SceneObject& late = Make("late");
    TweenHandle lateTween = MoveX(late, 10.0f, 1.0);
    sequence.Append(*lateTween.Get());
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1.0) << "a started sequence takes nothing more";
    Step();
    // One frame of 0.125 s moves it by 10 * 0.125 = 1.25.
    EXPECT_NEAR(X(late), 1.25f, 1e-4f) << "the refused tween runs on its own";
}

} // namespace
