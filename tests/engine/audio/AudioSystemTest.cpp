/*
 * Checks the audio system's whole behaviour without a device, by mixing given lengths of time and
 * inspecting the samples, meters and states that result. The fixture loads a small test bank and
 * records log lines; a test then starts instances, mixes some time and looks again. Time passes
 * for the sounds only through the mixing and update calls, so the lengths in a test add up and
 * their order matters. The tests cover the life of instances and handles, fades, bus levels,
 * snapshots, parameters, bank loading and the limit on instances.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/Log.h"
#include "engine/audio/BankDefinition.h"
#include "tests/engine/audio/AudioTestBank.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using engine::AudioSystem;
using engine::EventInstance;
using engine::PlaybackState;
using engine::StopMode;
using namespace enginetest;

// Each test gets its own audio system with the bank loaded but not preloaded, so a sound is
// rendered when it is first started.
class AudioSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Log::SetConsoleEnabled(false);
        // Subscribed before the bank is loaded, so anything logged by the load is part of the
        // counts the tests check.
        _token = engine::Log::Received().Subscribe(
            [this](engine::LogLevel level, const std::string& line) {
                log.push_back({level, line});
            });
        audio.AddBankSource(TestBank());
        // Fatal on purpose: without the bank the test body would be meaningless, and GoogleTest
        // skips it when SetUp fails this way.
        ASSERT_TRUE(audio.LoadBank(TEST_BANK, false));
    }
    void TearDown() override
    {
        // The callback holds a pointer to this fixture, so it has to be removed before the fixture
        // is destroyed; a later log line would otherwise write into a dead vector.
        engine::Log::Received().Unsubscribe(_token);
        engine::Log::SetConsoleEnabled(true);
    }

    int Count(engine::LogLevel level) const
    {
        int count = 0;
        for (const auto& [l, line] : log)
        {
            count += l == level ? 1 : 0;
        }
        return count;
    }

    // Leaves the instance unreleased, so its handle stays usable after the sound has ended. Tests
    // that want it freed must call Release themselves.
    EventInstance Started(const char* path)
    {
        const EventInstance instance = audio.CreateInstance(path);
        audio.Start(instance);
        return instance;
    }

    AudioSystem audio{AudioSystem::Options{48000, 7}};
    // The log is shared by the whole process, so lines from other audio systems that a test
    // creates land here too.
    std::vector<std::pair<engine::LogLevel, std::string>> log;

private:
    engine::EventToken _token;
};

// The beep lasts 0.1 s. Starting holds until the first mix; after 0.05 s the beep is playing, and
// after 0.11 s it has ended without being stopped.
TEST_F(AudioSystemTest, AnInstanceMovesFromStartingToPlayingToStoppedAsItsSoundEnds)
{
    const EventInstance beep = audio.CreateInstance(BEEP);
    EXPECT_EQ(audio.GetPlaybackState(beep), PlaybackState::Stopped);
    audio.Start(beep);
    EXPECT_EQ(audio.GetPlaybackState(beep), PlaybackState::Starting);
    Mix(audio, 0.05);
    EXPECT_EQ(audio.GetPlaybackState(beep), PlaybackState::Playing);
    Mix(audio, 0.06);
    EXPECT_EQ(audio.GetPlaybackState(beep), PlaybackState::Stopped);
    // Not released, so it can be played again.
    audio.Start(beep);
    Mix(audio, 0.01);
    EXPECT_EQ(audio.GetPlaybackState(beep), PlaybackState::Playing);
}

// An immediate stop shows in the state before anything more is mixed. A fading one is still
// stopping after 0.1 s and done by 0.21 s.
TEST_F(AudioSystemTest, StoppingHonoursTheModeAndTheEventsFadeTime)
{
    struct Case
    {
        const char* name;
        StopMode mode;
        PlaybackState rightAfter;
        PlaybackState halfwayThroughTheFade;
    };
    const Case cases[] = {
        {"immediate", StopMode::Immediate, PlaybackState::Stopped, PlaybackState::Stopped},
        {"fade", StopMode::AllowFadeOut, PlaybackState::Stopping, PlaybackState::Stopping},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const EventInstance loop = Started(LOOP);
        Mix(audio, 0.05);
        audio.Stop(loop, c.mode);
        EXPECT_EQ(audio.GetPlaybackState(loop), c.rightAfter);
        Mix(audio, 0.1);
        EXPECT_EQ(audio.GetPlaybackState(loop), c.halfwayThroughTheFade);
        Mix(audio, 0.11);
        EXPECT_EQ(audio.GetPlaybackState(loop), PlaybackState::Stopped);
        // Exactly zero, not merely quiet. It also shows that no sound from this case carries over
        // into the next, as both cases share one audio system.
        EXPECT_EQ(Peak(Mix(audio, 0.05)), 0.0f);
    }
}

// The three blocks after the stop cover 0.15 s, which is shorter than the fade, so even the last
// must still be audible. Each block spans many cycles of the tone, so its peak follows the fade
// and not the point where the wave was cut.
TEST_F(AudioSystemTest, AFadeOutLowersTheLevelSteadilyToSilence)
{
    const EventInstance loop = Started(LOOP);
    const float full = Peak(Mix(audio, 0.05));
    audio.Stop(loop, StopMode::AllowFadeOut);
    const float early = Peak(Mix(audio, 0.05));
    const float middle = Peak(Mix(audio, 0.05));
    const float late = Peak(Mix(audio, 0.05));
    EXPECT_GT(full, 0.4f);
    EXPECT_LT(early, full);
    EXPECT_LT(middle, early);
    EXPECT_LT(late, middle);
    EXPECT_GT(late, 0.0f);
}

TEST_F(AudioSystemTest, ARenderedEventIsNotSilentAndThePeakMeterFollowsIt)
{
    const EventInstance beep = Started(BEEP);
    std::vector<float> levels;
    // Six blocks of 20 ms cover 120 ms, and the beep lasts 100 ms. Block 5 therefore starts as the
    // beep ends and must be silent, in the mix and on the meter.
    for (int block = 0; block < 6; ++block)
    {
        const std::vector<float> out = Mix(audio, 0.02);
        SCOPED_TRACE(block);
        // Nothing sits between the beep and the output, so its meter reads what was mixed.
        EXPECT_NEAR(audio.GetOutputPeak(beep), Peak(out), 1e-6f);
        levels.push_back(Peak(out));
    }
    EXPECT_GT(levels[1], 0.4f);
    EXPECT_EQ(levels[5], 0.0f);
    EXPECT_EQ(audio.GetOutputPeak(beep), 0.0f);
}

TEST_F(AudioSystemTest, TheMeterReadsTheInstanceBeforeItsBusAndVolumeGroup)
{
    const EventInstance beep = Started(BEEP);
    audio.SetVolume(beep, 0.5f);
    ASSERT_TRUE(audio.SetVcaVolume(SFX_VCA, 0.0f));
    // These first 10 ms are mixed and thrown away, so the exact silence is asked only of the block
    // that follows.
    Mix(audio, 0.01);
    const std::vector<float> out = Mix(audio, 0.02);
    EXPECT_EQ(Peak(out), 0.0f);
    // A beep peaks at about 0.5, and the instance's own volume of 0.5 brings that to 0.25. The
    // group's volume of zero silences the output but does not reach the meter.
    EXPECT_NEAR(audio.GetOutputPeak(beep), 0.25f, 0.01f);
}

TEST_F(AudioSystemTest, AReleasedInstancePlaysToItsEndAndIsThenFreed)
{
    const EventInstance beep = Started(BEEP);
    audio.Release(beep);
    Mix(audio, 0.05);
    EXPECT_TRUE(audio.IsValid(beep));
    EXPECT_GT(audio.GetOutputPeak(beep), 0.0f);
    // A released instance stays valid only while it sounds, so stopping it at once ends its handle
    // in the same call.
    audio.Stop(beep, StopMode::Immediate);
    EXPECT_FALSE(audio.IsValid(beep));
    audio.Update(0.0);
    EXPECT_EQ(audio.InstanceCount(), 0u);

    // With no sound left to wait for, releasing an instance that never started invalidates it
    // immediately.
    const EventInstance neverStarted = audio.CreateInstance(BEEP);
    audio.Release(neverStarted);
    EXPECT_FALSE(audio.IsValid(neverStarted));
}

// Uses three handles that name nothing in this system: a default one, one already freed, and one
// that belongs to another system. Every call on them must be ignored, and neither system's real
// instance may be touched.
TEST_F(AudioSystemTest, StaleZeroAndForeignHandlesAreHarmless)
{
    const EventInstance kept = Started(LOOP);
    AudioSystem other;
    other.AddBankSource(TestBank());
    other.LoadBank(TEST_BANK, false);
    // The first instance of its system, just as the kept one is of the fixture's. If handles were
    // numbered per system alone, the two could be equal and the calls below would hit the wrong
    // instance.
    const EventInstance foreign = other.CreateInstance(LOOP);
    const EventInstance freed = audio.CreateInstance(BEEP);
    audio.Release(freed);

    for (const EventInstance handle : {EventInstance{}, freed, foreign})
    {
        SCOPED_TRACE(handle.id);
        audio.Start(handle);
        audio.SetParameter(handle, "pitch", 1.0f);
        audio.SetVolume(handle, 0.0f);
        audio.Stop(handle, StopMode::Immediate);
        audio.Release(handle);
        EXPECT_FALSE(audio.IsValid(handle));
        EXPECT_EQ(audio.GetPlaybackState(handle), PlaybackState::Stopped);
        // The looping event does have a "pitch" parameter, so for the foreign handle the empty
        // result comes from the handle and not from an unknown name.
        EXPECT_FALSE(audio.GetParameter(handle, "pitch").has_value());
        EXPECT_EQ(audio.GetOutputPeak(handle), 0.0f);
    }
    Mix(audio, 0.02);
    EXPECT_EQ(audio.GetPlaybackState(kept), PlaybackState::Playing);
    // Still at full volume, so the SetVolume calls with zero above did not reach the kept
    // instance.
    EXPECT_EQ(audio.GetVolume(kept), 1.0f);
    EXPECT_TRUE(other.IsValid(foreign));
}

TEST_F(AudioSystemTest, AnUnknownPathIsSilenceReportedOnceAndNeverAnError)
{
    // Six attempts on the same missing path may leave a single Info line between them. The empty
    // path that follows must add none, since the count is taken after it.
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FALSE(audio.CreateInstance("event:/test/missing"));
        audio.PlayOneShot("event:/test/missing");
    }
    audio.PlayOneShot("");
    EXPECT_EQ(audio.InstanceCount(), 0u);
    EXPECT_EQ(Peak(Mix(audio, 0.05)), 0.0f);
    EXPECT_EQ(Count(engine::LogLevel::Info), 1);
    EXPECT_EQ(Count(engine::LogLevel::Warning) + Count(engine::LogLevel::Error), 0);

    // This path is known to the bank, so it yields a real instance, which is over as soon as a
    // little time is mixed.
    const EventInstance silence = Started(SILENCE);
    Mix(audio, 0.01);
    EXPECT_EQ(audio.GetPlaybackState(silence), PlaybackState::Stopped);
}

TEST_F(AudioSystemTest, ABankLoadsByItsNameOnlyOnce)
{
    EXPECT_FALSE(audio.LoadBank("No Such Bank", true));
    EXPECT_EQ(Count(engine::LogLevel::Warning), 1);
    // Loading a bank that is already loaded counts as success.
    EXPECT_TRUE(audio.LoadBank(TEST_BANK, true));
    EXPECT_TRUE(audio.IsBankLoaded(TEST_BANK));

    AudioSystem fresh;
    fresh.AddBankSource(TestBank());
    // Adding a source only makes the bank available; its events cannot be found until LoadBank is
    // called.
    EXPECT_FALSE(fresh.HasEvent(BEEP));
    EXPECT_FALSE(fresh.CreateInstance(BEEP));
    ASSERT_TRUE(fresh.LoadBank(TEST_BANK, true));
    EXPECT_TRUE(fresh.CreateInstance(BEEP));
}

TEST_F(AudioSystemTest, APreloadedBankSoundsTheSameWhetherTheWorkerOrTheFirstStartRendersIt)
{
    // The reference: rendered by the start itself.
    const std::vector<float> expected = [&]
    {
        Started(BEEP);
        return Mix(audio, 0.05);
    }();
    // Repeated because either side may win the race, and one round would exercise only one
    // outcome.
    for (int round = 0; round < 4; ++round)
    {
        SCOPED_TRACE(round);
        // The start races the worker for the same sound; whichever renders it, once, the
        // other waits and the mix is the same.
        AudioSystem preloaded{AudioSystem::Options{48000, 7}};
        preloaded.AddBankSource(TestBank());
        ASSERT_TRUE(preloaded.LoadBank(TEST_BANK, true));
        const EventInstance beep = preloaded.CreateInstance(BEEP);
        preloaded.Start(beep);
        EXPECT_EQ(Mix(preloaded, 0.05), expected);
    }
    // Destroyed while its worker may still be rendering: the worker stops first.
    AudioSystem dropped;
    dropped.AddBankSource(TestBank());
    ASSERT_TRUE(dropped.LoadBank(TEST_BANK, true));
}

// The group acts on the effects bus, and the ambience bus below it inherits the halved gain, while
// the voice bus stays at 1.
TEST_F(AudioSystemTest, VolumeGroupsScaleTheirBusesAndEverythingUnderThem)
{
    const EventInstance loop = Started(LOOP);
    Mix(audio, 0.05);
    const float full = Peak(Mix(audio, 0.05));
    ASSERT_TRUE(audio.SetVcaVolume(SFX_VCA, 0.5f));
    EXPECT_EQ(audio.GetVcaVolume(SFX_VCA), 0.5f);
    EXPECT_FLOAT_EQ(*audio.GetBusGain(AMBIENCE_BUS), 0.5f);
    EXPECT_FLOAT_EQ(*audio.GetBusGain(VO_BUS), 1.0f);
    // The block right after the volume change is discarded; only the next one is compared with
    // half the earlier peak.
    Mix(audio, 0.05);
    EXPECT_NEAR(Peak(Mix(audio, 0.05)), full * 0.5f, 0.01f);
    EXPECT_FALSE(audio.SetVcaVolume("vca:/Nothing", 0.1f));
    EXPECT_FALSE(audio.GetVcaVolume("vca:/Nothing").has_value());
    (void)loop;
}

// The snapshot lowers the ambience bus to 0.5. It has no effect before the first mix, is partway
// at 0.05 s and complete at 0.11 s. Its bus's parent keeps a gain of 1.
TEST_F(AudioSystemTest, ASnapshotBlendsItsBusLevelInAndOut)
{
    const EventInstance duck = Started(DUCK);
    EXPECT_FLOAT_EQ(*audio.GetBusGain(AMBIENCE_BUS), 1.0f);
    Mix(audio, 0.05);
    const float halfway = *audio.GetBusGain(AMBIENCE_BUS);
    EXPECT_GT(halfway, 0.5f);
    EXPECT_LT(halfway, 1.0f);
    Mix(audio, 0.06);
    EXPECT_FLOAT_EQ(*audio.GetBusGain(AMBIENCE_BUS), 0.5f);
    EXPECT_FLOAT_EQ(*audio.GetBusGain(SFX_BUS), 1.0f);
    EXPECT_EQ(audio.GetPlaybackState(duck), PlaybackState::Playing);
    // A snapshot is not a sound: nothing plays on the bus it ducks.
    EXPECT_FALSE(audio.IsBusPlaying(AMBIENCE_BUS));

    // The way back takes longer than the way in: after 0.1 s the gain is still rising and the
    // snapshot is stopping, and by 0.21 s both are done.
    audio.Stop(duck, StopMode::AllowFadeOut);
    Mix(audio, 0.1);
    EXPECT_GT(*audio.GetBusGain(AMBIENCE_BUS), 0.5f);
    EXPECT_EQ(audio.GetPlaybackState(duck), PlaybackState::Stopping);
    Mix(audio, 0.11);
    EXPECT_FLOAT_EQ(*audio.GetBusGain(AMBIENCE_BUS), 1.0f);
    EXPECT_EQ(audio.GetPlaybackState(duck), PlaybackState::Stopped);

    audio.Start(duck);
    Mix(audio, 0.2);
    // An immediate stop skips the blend, so 10 ms of mixing is enough to find the gain fully back.
    audio.Stop(duck, StopMode::Immediate);
    Mix(audio, 0.01);
    EXPECT_FLOAT_EQ(*audio.GetBusGain(AMBIENCE_BUS), 1.0f);
}

TEST_F(AudioSystemTest, ABusPlaysWhileAnythingOnItOrBelowItSounds)
{
    const EventInstance loop = Started(LOOP);
    // Asked before anything is mixed, so an instance that is only starting already counts. It
    // counts for its own bus and for each bus above it, up to the master, but not for the voice
    // bus beside them.
    EXPECT_TRUE(audio.IsBusPlaying(AMBIENCE_BUS));
    EXPECT_TRUE(audio.IsBusPlaying(SFX_BUS));
    EXPECT_TRUE(audio.IsBusPlaying(AudioSystem::MASTER_BUS));
    EXPECT_FALSE(audio.IsBusPlaying(VO_BUS));
    EXPECT_FALSE(audio.IsBusPlaying("bus:/nothing"));
    audio.Stop(loop, StopMode::Immediate);
    EXPECT_FALSE(audio.IsBusPlaying(SFX_BUS));
}

TEST_F(AudioSystemTest, APitchParameterBendsTheSound)
{
    const EventInstance loop = Started(LOOP);
    Mix(audio, 0.01);
    // Fifty rising crossings in 0.1 s make a 500 Hz tone. A pitch of 1 raises it by an octave to
    // 1000 Hz, hence 100. The tolerance of one allows for a cycle cut at the edge of the block.
    const int normal = RisingCrossings(Mix(audio, 0.1));
    audio.SetParameter(loop, "pitch", 1.0f);
    EXPECT_EQ(audio.GetParameter(loop, "pitch"), 1.0f);
    const int octaveUp = RisingCrossings(Mix(audio, 0.1));
    EXPECT_NEAR(normal, 50, 1);
    EXPECT_NEAR(octaveUp, 100, 1);
}

TEST_F(AudioSystemTest, ATriggerChancePlaysSomeStartsAndSilencesTheRest)
{
    // Without a value set for "chance", the event plays.
    const EventInstance byDefault = Started(VOICE);
    Mix(audio, 0.01);
    EXPECT_EQ(audio.GetPlaybackState(byDefault), PlaybackState::Playing);

    int played = 0;
    for (int i = 0; i < 200; ++i)
    {
        const EventInstance voice = audio.CreateInstance(VOICE);
        // The chance has to be set before Start, as it is the start that it decides.
        audio.SetParameter(voice, "chance", 0.3f);
        audio.Start(voice);
        // A start only becomes Playing, or falls back to Stopped, once some time is mixed, so the
        // state is read after this millisecond.
        Mix(audio, 0.001);
        played += audio.GetPlaybackState(voice) == PlaybackState::Playing ? 1 : 0;
        // Each voice is cleared away before the next, so 200 rounds do not pile up towards the
        // instance limit.
        audio.Stop(voice, StopMode::Immediate);
        audio.Release(voice);
        audio.Update(0.0);
    }
    // A chance of 0.3 over 200 starts gives 60 on average with a standard deviation of about 6.5.
    // The bounds lie nearly four deviations away on either side.
    EXPECT_GT(played, 35);
    EXPECT_LT(played, 85);

    const EventInstance never = audio.CreateInstance(VOICE);
    audio.SetParameter(never, "chance", 0.0f);
    audio.Start(never);
    Mix(audio, 0.001);
    EXPECT_EQ(audio.GetPlaybackState(never), PlaybackState::Stopped);
}

TEST_F(AudioSystemTest, StartingAPlayingInstanceStartsItAgain)
{
    const EventInstance beep = Started(BEEP);
    Mix(audio, 0.08);
    audio.Start(beep);
    Mix(audio, 0.08);
    // A beep of 0.1 s would have ended by now without the restart.
    EXPECT_EQ(audio.GetPlaybackState(beep), PlaybackState::Playing);
}

TEST_F(AudioSystemTest, UpdateWithoutADeviceMixesTheFramesTime)
{
    const EventInstance beep = Started(BEEP);
    audio.Release(beep);
    // Five frames of a 60 Hz loop are 83 ms: the beep of 100 ms is still on.
    for (int frame = 0; frame < 5; ++frame)
    {
        audio.Update(1.0 / 60.0);
    }
    EXPECT_TRUE(audio.IsValid(beep));
    // Seven frames make about 117 ms, past the beep's end. Six would be 100 ms, right on the edge,
    // so nothing is checked there.
    audio.Update(1.0 / 60.0);
    audio.Update(1.0 / 60.0);
    EXPECT_FALSE(audio.IsValid(beep));
    EXPECT_EQ(audio.InstanceCount(), 0u);
}

// When the limit is reached, a new instance takes the place of the oldest released one, even if
// that is still sounding. Nothing is mixed in this test, so no beep ends by itself and every loss
// comes from the limit.
TEST_F(AudioSystemTest, TooManyInstancesDropTheOldestReleasedOnes)
{
    std::vector<EventInstance> oneShots;
    for (std::size_t i = 0; i < AudioSystem::MAX_INSTANCES + 10; ++i)
    {
        oneShots.push_back(Started(BEEP));
        audio.Release(oneShots.back());
    }
    EXPECT_EQ(audio.InstanceCount(), AudioSystem::MAX_INSTANCES);
    EXPECT_FALSE(audio.IsValid(oneShots.front()));
    EXPECT_TRUE(audio.IsValid(oneShots.back()));

    // These instances are never released. They push out all the remaining beeps and fill every
    // place with instances that may not be dropped.
    for (std::size_t i = 0; i < AudioSystem::MAX_INSTANCES; ++i)
    {
        audio.CreateInstance(LOOP);
    }
    // With nothing left to drop, creation fails and returns an empty handle. The second failure
    // must not add another warning, and the single one counted shows that dropping released
    // instances was not warned about either.
    EXPECT_FALSE(audio.CreateInstance(LOOP));
    EXPECT_FALSE(audio.CreateInstance(LOOP));
    EXPECT_EQ(Count(engine::LogLevel::Warning), 1);
}

} // namespace
