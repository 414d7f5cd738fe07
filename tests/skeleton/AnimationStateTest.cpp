/*
 * Plays the clips of a small test figure through an AnimationState and checks both the pose that
 * reaches the skeleton and the moments at which entries start, complete and fire events. The
 * fixture's listeners stamp what they hear with a clock that Run moves on together with the state,
 * so timing is read from the records after the run. Run updates frame by frame but applies the
 * pose once at its end, so a bone's rotation is to be read after Run or after an explicit Apply.
 * Parameterised suites cover queue delays, frame lengths and time scales, while the single tests
 * cover mixing, tracks, bad input and changes made from listeners.
 */
#include "engine/skeleton/AnimationState.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/skeleton/TestSkeletons.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine
{
namespace
{

class AnimationStateTest : public ::testing::Test
{
protected:
    // The state and the skeleton are both built from _data, so _data has to stay declared before
    // them: members are initialised in the order of their declaration, not of this list.
    AnimationStateTest() : _data(testing::FigureData()), _state(_data), _skeleton(_data)
    {
        _state.Started().Subscribe(
            [this](TrackEntry& entry) {
                _starts.push_back({entry.Name(), _clock});
            });
        _state.Completed().Subscribe(
            [this](TrackEntry& entry) {
                _completions.push_back({entry.Name(), _clock});
            });
        _state.Fired().Subscribe(
            [this](TrackEntry&, const EventData& event) {
                _events.push_back({event.name, _clock});
            });
    }

    // Steps whole frames until the clock has moved on by about that much; the default frame
    // is a power of two, so that the clock adds up without drift.
    void Run(float seconds, float frame = 1.0f / 32.0f)
    {
        // Rounds to the nearest whole frame, so the time played can differ a little from the time
        // asked for: 1.3 s is 41.6 default frames, becomes 42 and plays 1.3125 s, while 0.1 s
        // becomes 3 frames, or 0.09375 s.
        const int frames = static_cast<int>(std::lround(seconds / frame));
        for (int i = 0; i < frames; ++i)
        {
            // The clock moves before the update, so a listener called from Update records the time
            // at the end of its frame. An entry that completes part way through a frame is
            // therefore stamped up to one frame late.
            _clock += frame;
            _state.Update(frame);
        }
        // One Apply is enough because the tests look at the pose at the end of a run, not at the
        // poses passed on the way.
        _state.Apply(_skeleton);
    }

    // Bone 2 is the arm, which the clips "wave" and "face" turn.
    float ArmRotation() const { return _skeleton.Bones()[2].rotation; }

    // The clock time of the first record with that name, or -1.
    struct Record
    {
        std::string name;
        float at;
    };
    // Records are appended as they are heard, so the first match is also the earliest. The -1 for
    // "not found" cannot be mistaken for a real time, as the clock starts at 0 and runs forward.
    static float FirstAt(const std::vector<Record>& records, const std::string& name)
    {
        for (const Record& record : records)
        {
            if (record.name == name)
            {
                return record.at;
            }
        }
        return -1.0f;
    }
    static int CountOf(const std::vector<Record>& records, const std::string& name)
    {
        int count = 0;
        for (const Record& record : records)
        {
            count += record.name == name ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<const SkeletonData> _data;
    AnimationState _state;
    Skeleton _skeleton;
    float _clock = 0.0f;
    std::vector<Record> _starts;
    std::vector<Record> _completions;
    std::vector<Record> _events;
};

// Times are in seconds on the fixture's clock, which starts at 0 with the test and not at the
// moment of queueing.
struct QueueCase
{
    const char* name;
    // What plays first; empty: the track starts empty.
    const char* first;
    bool firstLoops;
    // When the second is queued, and with what delay.
    float queuedAt;
    float delay;
    float expectedStart;
};

class AnimationStateQueueTest : public AnimationStateTest,
                                public ::testing::WithParamInterface<QueueCase>
{
};

TEST_P(AnimationStateQueueTest, QueuedEntryStartsAfterTheOneBeforeItAndItsDelay)
{
    const QueueCase& c = GetParam();
    // An empty name would be looked up as a clip, so the first animation is left out altogether
    // and the queue is tested on a track that has played nothing.
    if (std::string(c.first).empty() == false)
    {
        _state.SetAnimation(0, c.first, c.firstLoops);
    }
    Run(c.queuedAt);
    _state.AddAnimation(0, "rest", false, c.delay);
    Run(3.0f);
    // The tolerance is just over one default frame of 0.03125 s, which allows for a start being
    // noticed at the end of the frame in which it falls due.
    EXPECT_NEAR(FirstAt(_starts, "rest"), c.expectedStart, 0.032f);
}

// "wave" lasts 1 s. Queued at about 1.3 s behind a looping "wave", the second entry waits for the
// running cycle to end at 2.0; queued in the first cycle with a delay of 0.3, it starts at 1.0 +
// 0.3 = 1.3. The last case expects 0.55 and not 0.5 because the start is heard in the update after
// queueing, at 0.53125; a start stamped 0.5 would miss the tolerance.
INSTANTIATE_TEST_SUITE_P(
    Delays, AnimationStateQueueTest,
    ::testing::Values(QueueCase{"AfterAOneShot", "wave", false, 0.0f, 0.0f, 1.0f},
                      QueueCase{"AfterAOneShotAndItsDelay", "wave", false, 0.0f, 0.5f, 1.5f},
                      QueueCase{"AtTheEndOfTheLoopCycle", "wave", true, 1.3f, 0.0f, 2.0f},
                      QueueCase{"AfterTheLoopCycleAndItsDelay", "wave", true, 0.2f, 0.3f, 1.3f},
                      QueueCase{"OnAnEmptyTrackAfterItsDelay", "", false, 0.0f, 0.4f, 0.4f},
                      QueueCase{"OnAnEmptyTrackAtOnce", "", false, 0.5f, 0.0f, 0.55f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationStateTest, QueueRunsInOrderAndSettingDropsWhatWasQueued)
{
    _state.SetAnimation(0, "rest", false);
    _state.AddAnimation(0, "wave", false, 0.0f);
    const Handle<TrackEntry> dropped = _state.AddAnimation(0, "blink", false, 0.0f);
    // "rest" lasts 0.5 s, so at 0.75 s "wave" is a quarter of the way in and "blink" is still
    // waiting behind it.
    Run(0.75f);
    EXPECT_EQ(_state.GetCurrent(0)->Name(), "wave");
    EXPECT_NEAR(FirstAt(_starts, "wave"), 0.5f, 0.032f);

    _state.SetAnimation(0, "rest", true);
    Run(0.1f);
    // Either outcome is right: the dropped entry may already be released, which empties the
    // handle, or still exist but be marked as ended. The null check has to come first, since the
    // second half follows the handle.
    EXPECT_TRUE(dropped.Get() == nullptr || dropped->HasEnded());
    Run(3.0f);
    // "blink" would have started at about 1.5 s had it stayed in the queue, well inside this run.
    EXPECT_EQ(FirstAt(_starts, "blink"), -1.0f);
    EXPECT_EQ(_state.GetCurrent(0)->Name(), "rest");
}

struct FrameCase
{
    const char* name;
    float frame;
};

class AnimationStateEventTest : public AnimationStateTest,
                                public ::testing::WithParamInterface<FrameCase>
{
};

TEST_P(AnimationStateEventTest, EventsFireOncePerPassWhateverTheFrameLength)
{
    _state.SetAnimation(0, "wave", true);
    // Three whole cycles and a little more: the tick at 0.25 is passed four times.
    Run(3.3f, GetParam().frame);
    // At a frame of 0.25 the run rounds to 13 frames and stops at 3.25, exactly on the fourth
    // tick, so landing on a key must count as passing it, and only once.
    EXPECT_EQ(CountOf(_events, "tick"), 4);
    EXPECT_EQ(CountOf(_completions, "wave"), 3);
}

// With a frame of 1.1 the third update goes from 2.2 to 3.3 and passes the ticks at 2.25 and 3.25,
// so one update has to fire the same key twice.
INSTANTIATE_TEST_SUITE_P(Frames, AnimationStateEventTest,
                         ::testing::Values(FrameCase{"Small", 0.01f}, FrameCase{"OnTheKey", 0.25f},
                                           FrameCase{"Odd", 0.33f},
                                           FrameCase{"LongerThanACycle", 1.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationStateTest, OneShotFiresItsEventsAndCompletesOnceThenHoldsItsLastFrame)
{
    int ownCompletions = 0;
    const Handle<TrackEntry> entry = _state.SetAnimation(0, "rest", false);
    // Subscribed on the entry itself, beside the fixture's listener on the state, so that both
    // routes are shown to report the completion once.
    entry->Completed().Subscribe([&](TrackEntry&) { ++ownCompletions; });
    Run(2.0f);
    EXPECT_EQ(CountOf(_events, "done"), 1);
    EXPECT_EQ(ownCompletions, 1);
    EXPECT_EQ(CountOf(_completions, "rest"), 1);
    EXPECT_TRUE(entry->IsComplete());

    _state.SetAnimation(0, "wave", false);
    // Twice the clip's length: the arm must stay at the 90 degrees of the last key and not fall
    // back to the setup pose.
    Run(2.0f);
    EXPECT_FLOAT_EQ(ArmRotation(), 90.0f);
}

TEST_F(AnimationStateTest, EventCarriesItsValues)
{
    std::vector<int> values;
    // Subscribing to the returned entry right after setting it is early enough to hear its events,
    // since they come with later updates.
    _state.SetAnimation(0, "wave", false)
        ->Fired()
        .Subscribe([&](TrackEntry&, const EventData& event) { values.push_back(event.intValue); });
    Run(1.0f);
    EXPECT_EQ(values, std::vector<int>{3});
}

struct ScaleCase
{
    const char* name;
    float stateScale;
    float entryScale;
    // Seconds of frames until "wave" completes; negative: it never does within 5 s.
    float expectedCompletion;
};

class AnimationStateScaleTest : public AnimationStateTest,
                                public ::testing::WithParamInterface<ScaleCase>
{
};

TEST_P(AnimationStateScaleTest, TimeScalesOfStateAndEntryMultiply)
{
    const ScaleCase& c = GetParam();
    _state.SetTimeScale(c.stateScale);
    _state.SetAnimation(0, "wave", false)->SetTimeScale(c.entryScale);
    Run(5.0f);
    // A clip that does not complete leaves no record, so FirstAt returns -1, which is just what
    // the frozen case expects.
    EXPECT_NEAR(FirstAt(_completions, "wave"), c.expectedCompletion, 0.032f);
}

INSTANTIATE_TEST_SUITE_P(Scales, AnimationStateScaleTest,
                         ::testing::Values(ScaleCase{"Normal", 1.0f, 1.0f, 1.0f},
                                           ScaleCase{"EntryTwice", 1.0f, 2.0f, 0.5f},
                                           ScaleCase{"StateSlow", 0.5f, 1.0f, 2.0f},
                                           ScaleCase{"Both", 0.5f, 2.0f, 1.0f},
                                           ScaleCase{"Frozen", 0.0f, 1.0f, -1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationStateTest, FrozenStateHoldsThePose)
{
    _state.SetAnimation(0, "wave", false);
    Run(0.5f);
    const float held = ArmRotation();
    _state.SetTimeScale(0.0f);
    Run(1.0f);
    // Compared with the pose held before the freeze, so that a drift or a fall back to the setup
    // pose during the second would show.
    EXPECT_FLOAT_EQ(ArmRotation(), held);
    // Halfway through "wave" the arm is halfway to its 90 degrees.
    EXPECT_NEAR(held, 45.0f, 0.01f);
}

TEST_F(AnimationStateTest, JumpToEndShowsTheLastFrameWithoutItsEvents)
{
    const Handle<TrackEntry> entry = _state.SetAnimation(0, "wave", false);
    entry->JumpToEnd();
    // Applied without an update, which shows that the jump takes effect at once.
    _state.Apply(_skeleton);
    EXPECT_FLOAT_EQ(ArmRotation(), 90.0f);
    // Two short frames let the entry notice that it has completed; the tick at 0.25 was jumped
    // over and must not be made up for.
    Run(0.05f);
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_EQ(CountOf(_events, "tick"), 0);
}

TEST_F(AnimationStateTest, UnknownAnimationIsReportedAndKeepsWhatPlays)
{
    const Handle<TrackEntry> wave = _state.SetAnimation(0, "wave", false);
    Run(0.5f);
    const float before = ArmRotation();
    // The capture begins after the valid calls, so what it holds comes from the two failing ones.
    testing::ErrorCapture capture;
    EXPECT_FALSE(_state.SetAnimation(0, "dance", true));
    EXPECT_FALSE(_state.AddAnimation(0, "dance", true, 0.0f));
    EXPECT_TRUE(capture.Mentions("'dance'"));
    EXPECT_TRUE(capture.Mentions("'figure'"));
    EXPECT_EQ(_state.GetCurrent(0), wave);
    // No time has passed since the last Apply, so the same rotation proves that the failed calls
    // left the entry's time alone. The run that follows proves that it still plays.
    _state.Apply(_skeleton);
    EXPECT_FLOAT_EQ(ArmRotation(), before);
    Run(0.25f);
    EXPECT_GT(ArmRotation(), before);
}

TEST_F(AnimationStateTest, TrackOutOfRangeIsReportedNotGrown)
{
    testing::ErrorCapture capture;
    // MAX_TRACKS is the first index past the end, and -1 the first one before the start.
    EXPECT_FALSE(_state.SetAnimation(AnimationState::MAX_TRACKS, "wave", false));
    EXPECT_FALSE(_state.SetAnimation(-1, "wave", false));
    EXPECT_EQ(capture.Errors().size(), 2u);
}

TEST_F(AnimationStateTest, HigherTrackOverridesWhatItKeysAndEmptyingFadesItOut)
{
    _state.SetAnimation(0, "nod", true);
    _state.SetAnimation(1, "face", true);
    Run(0.5f);
    // "face" on track 1 sets the arm to 40, while the -5 that "nod" on track 0 adds to bone 1's
    // setup height of 10 comes through untouched.
    EXPECT_FLOAT_EQ(ArmRotation(), 40.0f);
    EXPECT_NEAR(_skeleton.Bones()[1].y, 10.0f - 5.0f, 0.01f);

    _state.SetEmptyAnimation(1, 0.25f);
    Run(0.125f);
    // Half of the 0.25 s fade has passed, so half of the 40 degrees is left. The next run passes
    // the end of the fade, after which track 1 no longer has a say.
    EXPECT_NEAR(ArmRotation(), 20.0f, 0.01f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(ArmRotation(), 0.0f);
}

TEST_F(AnimationStateTest, DefaultMixBlendsFromTheReplacedPose)
{
    _state.SetDefaultMix(0.5f);
    _state.SetAnimation(0, "face", true);
    Run(0.5f);
    _state.SetAnimation(0, "rest", true);
    Run(0.25f);
    // Halfway through the 0.5 s mix the arm is halfway between the 40 of "face" and the 0 it has
    // in "rest".
    EXPECT_NEAR(ArmRotation(), 20.0f, 0.01f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(ArmRotation(), 0.0f);
}

TEST_F(AnimationStateTest, MixSetOnTheNewEntryBeforeTheUpdateBlends)
{
    _state.SetAnimation(0, "face", true);
    Run(0.5f);
    // No default mix is set here. The duration is given after SetAnimation has already replaced
    // "face", so the state must still read it from the entry when the next update begins the
    // blend.
    _state.SetAnimation(0, "rest", true)->SetMixDuration(0.5f);
    Run(0.25f);
    EXPECT_NEAR(ArmRotation(), 20.0f, 0.01f);
}

TEST_F(AnimationStateTest, AttachmentTimelineSwapsWhatTheSlotShows)
{
    const int eye = _skeleton.FindSlot("eye");
    _state.SetAnimation(0, "blink", false);
    // The three looks fall at about 0.09, 0.28 and 0.47 s. The last lies past the clip's 0.4 s, so
    // it also shows that the final key's attachment is held.
    Run(0.1f);
    EXPECT_EQ(_skeleton.SlotAttachment(eye)->name, "open");
    Run(0.2f);
    EXPECT_EQ(_skeleton.SlotAttachment(eye)->name, "closed");
    Run(0.2f);
    EXPECT_EQ(_skeleton.SlotAttachment(eye)->name, "open");
}

TEST_F(AnimationStateTest, ListenerMayReplaceTheEntryItHears)
{
    _state.Completed().Subscribe(
        [this](TrackEntry& entry)
        {
            if (entry.Name() == "rest")
            {
                // This replaces the entry while its own Completed event is still being raised, so
                // the state has to keep that entry alive until its listeners have returned.
                _state.SetAnimation(0, "wave", false);
            }
        });
    const Handle<TrackEntry> rest = _state.SetAnimation(0, "rest", false);
    Run(0.6f);
    EXPECT_EQ(_state.GetCurrent(0)->Name(), "wave");
    Run(0.1f);
    // Once the replacement has been played for a few frames, the old entry is released and its
    // handle is empty.
    EXPECT_FALSE(rest);
}

TEST_F(AnimationStateTest, ClearTrackEndsItsEntriesAndLeavesTheSetupPose)
{
    int ended = 0;
    _state.Ended().Subscribe([&](TrackEntry&) { ++ended; });
    _state.SetAnimation(0, "wave", false);
    _state.AddAnimation(0, "rest", false, 0.0f);
    Run(0.5f);
    _state.ClearTrack(0);
    Run(0.1f);
    // Two, because the entry still waiting in the queue ends as well, though it never started.
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(_state.GetCurrent(0));
    EXPECT_FLOAT_EQ(ArmRotation(), 0.0f);
}

} // namespace
} // namespace engine
