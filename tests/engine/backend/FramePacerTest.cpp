#include "engine/backend/FramePacer.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/backend/SdlBackend.h"
#include "tests/engine/PlatformTestHelpers.h"

#include <SDL2/SDL.h>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

using namespace std::chrono_literals;
using engine::ManualClock;
using engine::backend::FramePacer;
using Duration = FramePacer::Duration;

constexpr Duration PERIOD_60 = std::chrono::nanoseconds(1'000'000'000 / 60);

// A sleep on the fake clock: it moves the clock on, plus how late the sleep wakes, and writes
// down what was asked.
struct FakeSleep
{
    ManualClock& clock;
    std::vector<Duration>& asked;
    Duration lateness{0};

    void operator()(Duration duration) const
    {
        asked.push_back(duration);
        clock.Advance(duration + lateness);
    }
};

// The desktop backend on SDL's window-less video driver, whose software renderer reports vsync,
// with every frame timed by a fake clock that no present moves on: a backend that claims vsync
// but presents at once. The game loop must still run one frame a display period.
TEST(FramePacerTest, TheLoopSleepsToThePeriodWhenVsyncIsClaimedButPresentsReturnAtOnce)
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    enginetest::TempFolder home;
    enginetest::LogCapture log;
    ManualClock clock;
    std::vector<Duration> sleeps;
    auto backend = std::make_unique<engine::backend::SdlBackend>(clock, FakeSleep{clock, sleeps});
    engine::DataFolderSources sources;
    sources.environment = [&home](const std::string& name) -> std::optional<std::string>
    {
        if (name == "HOME" || name == "XDG_CONFIG_HOME" || name == "XDG_DATA_HOME")
        {
            return home.Path().string();
        }
        return std::nullopt;
    };
    sources.executableDirectory = home / "bin";
    engine::ApplicationOptions options;
    constexpr int FRAMES = 10;
    options.frameLimit = FRAMES;
    engine::Application application(options, "1.0", sources, std::move(backend), clock);
    const ManualClock::Duration started = clock.Now();

    ASSERT_EQ(application.Run({}), engine::Application::RUN_SUCCEEDED);

    ASSERT_TRUE(log.Contains(engine::LogLevel::Info, "with vsync"))
        << "the case needs a renderer that claims vsync";
    // The window-less display reports no refresh rate: 60 Hz.
    ASSERT_EQ(sleeps.size(), static_cast<std::size_t>(FRAMES));
    for (const Duration sleep : sleeps)
    {
        EXPECT_EQ(sleep, PERIOD_60);
    }
    EXPECT_EQ(clock.Now() - started, FRAMES * PERIOD_60);
    EXPECT_NEAR(application.GetEngine().GetTime().UnscaledDeltaTime(), 1.0 / 60.0, 1e-9);
}

// The display's rate paces the frames where it is one a display can have; no rate, a negative
// one or an absurd one paces at 60 Hz.
TEST(FramePacerTest, TheReportedRefreshRateSetsThePeriodUnlessItIsAbsurd)
{
    struct Case
    {
        int reported;
        int paced;
    };
    for (const Case c :
         {Case{0, 60}, Case{-75, 60}, Case{1, 60}, Case{1001, 60}, Case{2'000'000'000, 60},
          Case{60, 60}, Case{75, 75}, Case{144, 144}, Case{1000, 1000}})
    {
        SCOPED_TRACE("reported " + std::to_string(c.reported) + " Hz");
        ManualClock clock;
        std::vector<Duration> sleeps;
        FramePacer pacer(clock, FakeSleep{clock, sleeps});
        pacer.SetRefreshRate(c.reported);
        pacer.Reset();
        pacer.AfterPresent();
        EXPECT_EQ(pacer.RefreshRate(), c.paced);
        ASSERT_EQ(sleeps.size(), 1u);
        EXPECT_EQ(sleeps[0], std::chrono::nanoseconds(1'000'000'000 / c.paced));
    }
}

// Where presents do wait for the display, or a frame's work takes its period or longer, nothing
// sleeps; a long frame does not make the ones after it run unpaced to catch up, and a sleep that
// wakes late is taken out of the next one so the cadence holds.
TEST(FramePacerTest, OnlyEarlyFramesSleepAndTheCadenceHoldsThroughLateWakes)
{
    struct Frame
    {
        Duration work;
        std::optional<Duration> sleep;
    };
    ManualClock clock;
    std::vector<Duration> sleeps;
    FakeSleep sleeper{clock, sleeps, 1ms};
    FramePacer pacer(clock, sleeper);
    pacer.SetRefreshRate(60);
    pacer.Reset();
    const std::vector<Frame> frames = {
        {PERIOD_60, std::nullopt},       // a present that waited for the display
        {PERIOD_60 + 5ms, std::nullopt}, // a slow frame
        {3 * PERIOD_60, std::nullopt},   // a stall: the next frame counts from its end
        {0ms, PERIOD_60},                // at once: the whole period, woken 1 ms late
        {4ms, PERIOD_60 - 4ms - 1ms},    // the late wake is made up
        // 1 ms was still owed from the late wake: 200 us short of the period is too short a
        // rest to be worth a sleep.
        {PERIOD_60 - 1ms - 200us, std::nullopt},
    };
    for (std::size_t i = 0; i < frames.size(); ++i)
    {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        sleeps.clear();
        clock.Advance(frames[i].work);
        pacer.AfterPresent();
        if (frames[i].sleep)
        {
            ASSERT_EQ(sleeps.size(), 1u);
            EXPECT_EQ(sleeps[0], *frames[i].sleep);
        }
        else
        {
            EXPECT_TRUE(sleeps.empty());
        }
    }
}

} // namespace
