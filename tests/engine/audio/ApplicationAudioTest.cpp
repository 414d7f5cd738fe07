/*
 * Checks what happens to the audio system when no sound device opens, and that a real device can
 * run beside the main thread. The application tests run a whole game loop for 30 frames on a
 * scripted backend and look at the audio state and the log afterwards. The device tests use an
 * audio system directly, without an application. One forces the open to fail through an
 * environment variable; the other skips itself where no device can be opened.
 */
#include "engine/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/Backend.h"
#include "tests/engine/PlatformTestHelpers.h"
#include "tests/engine/audio/AudioTestBank.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace
{

using engine::Application;
using engine::ApplicationOptions;
using engine::AudioSystem;
using engine::LogLevel;

// A backend with no window whose sound output is scripted: none at all (no devices, like the
// headless one), or a device that was wanted but failed to open.
class SoundlessBackend final : public engine::backend::Backend
{
public:
    explicit SoundlessBackend(std::string audioError) : _audioError(std::move(audioError)) {}

    bool Start(engine::Engine&, std::string&) override { return true; }
    void PollEvents(engine::Engine&) override {}
    // At the limit of 30 frames, steps of 1/60 s add up to half a second of game time.
    double FixedFrameSeconds() const override { return 1.0 / 60.0; }
    engine::FileStatus RenderFrame(const std::string&) override
    {
        return engine::FileStatus::Success();
    }
    void SetClipboardText(const std::string&) override {}
    std::string GetClipboardText() const override { return {}; }
    void OpenUrl(const std::string&) override {}
    // Fails every time; only the text differs. An empty error means there was no device to want,
    // while any other text is the reason for a failure and is expected in the log.
    bool OpenAudio(AudioSystem&, std::string& error) override
    {
        error = _audioError;
        return false;
    }

private:
    std::string _audioError;
};

class ApplicationAudioTest : public testing::TestWithParam<const char*>
{
protected:
    std::unique_ptr<Application> Make(std::string audioError)
    {
        engine::DataFolderSources sources;
        // The three folder variables all lead to the temporary folder and every other name reads
        // as unset, so the values of the real environment play no part. The lambda captures the
        // fixture, which outlives the application because the test holds that in a local variable.
        sources.environment = [this](const std::string& name) -> std::optional<std::string>
        {
            if (name == "HOME" || name == "XDG_CONFIG_HOME" || name == "XDG_DATA_HOME")
            {
                return _home.Path().string();
            }
            return std::nullopt;
        };
        sources.sourceAssets = NINECELL_SOURCE_ASSETS;
        ApplicationOptions options;
        options.frameLimit = 30;
        return std::make_unique<Application>(
            options, "1.0", sources, std::make_unique<SoundlessBackend>(std::move(audioError)),
            _clock);
    }

    enginetest::TempFolder _home;
    engine::ManualClock _clock;
    enginetest::LogCapture log;
};

// Whatever becomes of the device, the game plays on: the mix advances frame by frame, so a
// one-shot started at start-up has ended and been freed half a second later.
TEST_P(ApplicationAudioTest, WithoutADeviceTheGamePlaysOnSilently)
{
    const std::string audioError = GetParam();
    auto application = Make(audioError);
    AudioSystem& audio = application->GetAudio();
    audio.AddBankSource(enginetest::TestBank());
    audio.LoadBank(enginetest::TEST_BANK, false);
    // Declared outside the callback so that the handle can still be queried after the run has
    // ended.
    engine::EventInstance beep;

    const int result = application->Run(
        [&](engine::Engine&)
        {
            beep = audio.CreateInstance(enginetest::BEEP);
            audio.Start(beep);
            // Released straight after starting: the instance plays on and is freed by itself at
            // its end, which the count of zero below depends on.
            audio.Release(beep);
        });

    EXPECT_EQ(result, Application::RUN_SUCCEEDED);
    EXPECT_FALSE(audio.HasDevice());
    EXPECT_FALSE(audio.IsValid(beep));
    EXPECT_EQ(audio.InstanceCount(), 0u);
    // The count covers every warning of the run, so an unrelated warning would fail this as well.
    // An empty error must stay unreported.
    EXPECT_EQ(log.Count(LogLevel::Warning), audioError.empty() ? 0 : 1);
    if (!audioError.empty())
    {
        EXPECT_TRUE(log.Contains(LogLevel::Warning, audioError));
    }
}

INSTANTIATE_TEST_SUITE_P(DeviceOutcomes, ApplicationAudioTest,
                         testing::Values("", "no audio device could be opened: none here"));

TEST(SdlAudioDeviceTest, ADriverThatDoesNotExistFailsWithItsReason)
{
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // The text is copied before setenv, which may invalidate the pointer from getenv. The optional
    // keeps a variable that was unset apart from one set to an empty string.
    const std::optional<std::string> kept =
        previous != nullptr ? std::optional<std::string>(previous) : std::nullopt;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);

    AudioSystem audio;
    std::string error;
    // These checks must not be fatal: an ASSERT would leave the function before the variable is
    // restored, and later tests in the same process would inherit the missing driver.
    EXPECT_FALSE(audio.OpenDevice(error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(audio.HasDevice());

    if (kept)
    {
        setenv("SDL_AUDIODRIVER", kept->c_str(), 1);
    }
    else
    {
        unsetenv("SDL_AUDIODRIVER");
    }
}

// The device pulls the mix on its own thread while the main thread changes instances; the
// sanitizer builds check that the two never race.
TEST(SdlAudioDeviceTest, TheDeviceMixesAlongsideTheMainThreadAndClosesCleanly)
{
    AudioSystem audio;
    audio.AddBankSource(enginetest::TestBank());
    audio.LoadBank(enginetest::TEST_BANK, false);
    std::string error;
    if (!audio.OpenDevice(error))
    {
        // A machine without sound output is no failure of the code under test, so the test is
        // skipped there.
        GTEST_SKIP() << "no audio device here: " << error;
    }
    EXPECT_TRUE(audio.HasDevice());
    // Each round goes through an instance's whole life: create, start, change, stop and release.
    // Fifty rounds give the mixing thread many chances to overlap with every one of these calls.
    for (int i = 0; i < 50; ++i)
    {
        const engine::EventInstance loop = audio.CreateInstance(enginetest::LOOP);
        audio.Start(loop);
        audio.SetParameter(loop, "pitch", 0.5f);
        audio.Update(1.0 / 60.0);
        audio.Stop(loop, engine::StopMode::Immediate);
        audio.Release(loop);
    }
    audio.CloseDevice();
    EXPECT_FALSE(audio.HasDevice());
    // Zero seconds add no sound, but give the system an update with the device closed before the
    // instances are counted.
    audio.Update(0.0);
    EXPECT_EQ(audio.InstanceCount(), 0u);
}

} // namespace
