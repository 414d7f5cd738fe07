/*
 * Drives the engine's application loop from start to exit code and checks what each run leaves
 * behind. The loop tests share a fixture that builds an application over a scripted backend, a
 * manual clock and a temporary home folder; a test sets up the backend, calls Run once, then reads
 * the exit code, the frame counts, the captured log and the calls the backend recorded. The
 * backend must be scripted before Run, because its start, poll and render hooks are called from
 * inside it. The second half needs no application: it feeds argument lists from a table to the
 * command line parser.
 */
#include "engine/Application.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/backend/Backend.h"
#include "tests/engine/PlatformTestHelpers.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace std::chrono_literals;
using engine::Application;
using engine::ApplicationOptions;
using engine::CommandLine;
using engine::Engine;
using engine::FileStatus;
using enginetest::LogCapture;
using enginetest::TempFolder;

// A backend whose behaviour each test scripts, and which records what the loop asked of it.
class ScriptedBackend final : public engine::backend::Backend
{
public:
    // Called on every poll with a frame number that starts at 1, and may be left unset. PollEvents
    // catches nothing, so whatever this throws surfaces inside the loop's frame, which is how
    // tests make a frame fail.
    std::function<void(Engine&, int frame)> onPoll;
    // Doubles as the switch for Start: while it is empty the start succeeds, and any text makes it
    // fail with that text as the error.
    std::string startError;
    // At 0.0 the frame times in these tests follow the manual clock. Tests that never advance the
    // clock set 0.5 so that time still moves.
    double fixedSeconds = 0.0;
    bool failScreenshots = false;

    int polls = 0;
    // Gets one entry per rendered frame, with an empty string for a frame that had no screenshot
    // to write, so its size is also the number of rendered frames.
    std::vector<std::string> renderedScreenshots;

    bool Start(Engine& /*engine*/, std::string& error) override
    {
        error = startError;
        return startError.empty();
    }
    void PollEvents(Engine& engine) override
    {
        // Counted before the callback runs, so the first frame is 1 and a frame whose callback
        // throws is still counted.
        ++polls;
        if (onPoll)
        {
            onPoll(engine, polls);
        }
    }
    double FixedFrameSeconds() const override { return fixedSeconds; }
    FileStatus RenderFrame(const std::string& screenshotPath) override
    {
        renderedScreenshots.push_back(screenshotPath);
        // Only a frame that asks for a screenshot can fail. The path has already been recorded by
        // then, so a failed attempt shows up in the list as well.
        if (failScreenshots && !screenshotPath.empty())
        {
            return FileStatus::Failure("disk full");
        }
        return FileStatus::Success();
    }
    void SetClipboardText(const std::string&) override {}
    std::string GetClipboardText() const override { return {}; }
    void OpenUrl(const std::string&) override {}
};

// Counts quit notifications in an integer owned by the test, which can therefore read the total
// after Run has returned.
class QuitListener final : public engine::Component
{
public:
    explicit QuitListener(int& quits) : _quits(quits) {}

protected:
    void OnApplicationQuit() override { ++_quits; }

private:
    int& _quits;
};

class ApplicationTest : public testing::Test
{
protected:
    engine::DataFolderSources Sources() const
    {
        engine::DataFolderSources sources;
        // Answers all three folder variables with the same temporary folder and reports everything
        // else as unset, so the machine's real environment plays no part. The lambda keeps a
        // pointer to the fixture and must not be called after the fixture is gone.
        sources.environment = [this](const std::string& name) -> std::optional<std::string>
        {
            if (name == "HOME" || name == "XDG_CONFIG_HOME" || name == "XDG_DATA_HOME")
            {
                return _home.Path().string();
            }
            return std::nullopt;
        };
        sources.executableDirectory = _home / "bin";
        return sources;
    }

    // An application over a scripted backend; the backend stays reachable through the pointer.
    std::unique_ptr<Application> Make(ApplicationOptions options, ScriptedBackend*& backend)
    {
        auto owned = std::make_unique<ScriptedBackend>();
        // Taken before the move below, which leaves the owning pointer null. The application owns
        // the backend from then on, so the raw pointer is good only while the application lives.
        backend = owned.get();
        return std::make_unique<Application>(std::move(options), "1.2.3", Sources(),
                                             std::move(owned), _clock);
    }

    TempFolder _home;
    // Handed to every application that Make builds. A poll callback that advances it decides how
    // long the current frame appears to take.
    engine::ManualClock _clock;
    LogCapture _log;
};

// Uses the constructor without a backend, so the application has to supply its own for headless
// mode. Three frames at a sixtieth of a second add up to 3/60 = 0.05 seconds of real time, however
// long the test really takes.
TEST_F(ApplicationTest, HeadlessRunsTheFrameLimitAtAFixedStepAfterTheStartCallback)
{
    ApplicationOptions options;
    options.isHeadless = true;
    options.frameLimit = 3;
    Application application(options, "1.2.3", Sources());
    int starts = 0;
    // Starts at a value the callback should never see, so reading 0 afterwards proves that the
    // callback ran and ran before the first frame was counted.
    std::uint64_t framesAtStart = 99;
    int widthAtStart = 0;

    const int result = application.Run(
        [&](Engine& engine)
        {
            ++starts;
            framesAtStart = engine.GetTime().FrameCount();
            widthAtStart = engine.GetScreen().Width();
        });

    EXPECT_EQ(result, Application::RUN_SUCCEEDED);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(framesAtStart, 0u);
    EXPECT_EQ(widthAtStart, 1920);
    const engine::Time& time = application.GetEngine().GetTime();
    EXPECT_EQ(time.FrameCount(), 3u);
    EXPECT_DOUBLE_EQ(time.UnscaledDeltaTime(), 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(time.RealTime(), 3.0 / 60.0);
}

// Of the four frame lengths only the 2 s one is cut, to 0.25. The 250 ms frame sits exactly on the
// limit and passes unchanged.
TEST_F(ApplicationTest, MeasuredFramesAreClampedToAQuarterSecond)
{
    const std::vector<engine::ManualClock::Duration> frameLengths = {100ms, 2s, 20ms, 250ms};
    const std::vector<double> expected = {0.1, 0.25, 0.02, 0.25};
    ApplicationOptions options;
    options.frameLimit = frameLengths.size();
    ScriptedBackend* backend = nullptr;
    auto application = Make(options, backend);
    std::vector<double> deltas;
    backend->onPoll = [&](Engine& engine, int frame)
    {
        // Polling happens before the current frame has been measured, so poll n sees the delta of
        // frame n - 1 and the first poll has nothing to collect. Polls 2, 3 and 4 read 0.1, 0.25
        // and 0.02.
        if (frame > 1)
        {
            deltas.push_back(engine.GetTime().UnscaledDeltaTime());
        }
        _clock.Advance(frameLengths[static_cast<std::size_t>(frame - 1)]);
    };

    ASSERT_EQ(application->Run({}), Application::RUN_SUCCEEDED);
    // No further poll follows the last frame, so its delta is collected here, which brings the
    // list to four entries.
    deltas.push_back(application->GetEngine().GetTime().UnscaledDeltaTime());

    // Stops the test on a mismatch, since the loop below indexes both lists by the expected size.
    ASSERT_EQ(deltas.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        EXPECT_DOUBLE_EQ(deltas[i], expected[i]);
    }
}

// No frame limit is set, so the quit request is the only thing that ends this loop. A request made
// while polling frame 3 still lets that frame render, and the screenshot is taken on it: two empty
// paths, then the file.
TEST_F(ApplicationTest, AQuitRequestEndsTheLoopWithTheScreenshotAndTellsComponents)
{
    ApplicationOptions options;
    options.screenshotPath = _home / "shot.png";
    ScriptedBackend* backend = nullptr;
    auto application = Make(options, backend);
    backend->onPoll = [](Engine& engine, int frame)
    {
        if (frame == 3)
        {
            engine.RequestQuit();
        }
    };
    int quits = 0;

    // The start callback is the place to add the listener, because it runs once the engine exists
    // and before any frame.
    const int result = application->Run(
        [&](Engine& engine)
        { engine.Scenes().CreateObject("listener").AddComponent<QuitListener>(quits); });

    EXPECT_EQ(result, Application::RUN_SUCCEEDED);
    EXPECT_EQ(backend->renderedScreenshots, (std::vector<std::string>{"", "", _home / "shot.png"}));
    EXPECT_EQ(quits, 1);
}

// Frames 2 and 3 throw while polling, yet all four frames are counted and rendered.
TEST_F(ApplicationTest, AnExceptionInAFrameIsLoggedAndTheLoopGoesOn)
{
    ApplicationOptions options;
    options.frameLimit = 4;
    ScriptedBackend* backend = nullptr;
    auto application = Make(options, backend);
    backend->fixedSeconds = 0.5;
    backend->onPoll = [](Engine&, int frame)
    {
        if (frame == 2)
        {
            throw std::runtime_error("lost the device");
        }
        if (frame == 3)
        {
            // An int does not derive from std::exception and carries no message, so the log can
            // only speak of an unknown type.
            throw 7;
        }
    };

    EXPECT_EQ(application->Run({}), Application::RUN_SUCCEEDED);
    EXPECT_EQ(application->GetEngine().GetTime().FrameCount(), 4u);
    EXPECT_EQ(backend->renderedScreenshots.size(), 4u);
    EXPECT_TRUE(_log.Contains(engine::LogLevel::Error, "lost the device"));
    EXPECT_TRUE(_log.Contains(engine::LogLevel::Error, "unknown type"));
}

// Unlike other exceptions, std::bad_alloc ends the run: only 2 of the 10 allowed frames are polled
// and the result is a failure. Components must still hear the quit notification, exactly once.
TEST_F(ApplicationTest, RunningOutOfMemoryQuitsCleanly)
{
    ApplicationOptions options;
    options.frameLimit = 10;
    ScriptedBackend* backend = nullptr;
    auto application = Make(options, backend);
    backend->fixedSeconds = 0.5;
    backend->onPoll = [](Engine&, int frame)
    {
        if (frame == 2)
        {
            throw std::bad_alloc();
        }
    };
    int quits = 0;

    const int result = application->Run(
        [&](Engine& engine)
        { engine.Scenes().CreateObject("listener").AddComponent<QuitListener>(quits); });

    EXPECT_EQ(result, Application::RUN_FAILED);
    EXPECT_EQ(backend->polls, 2);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(_log.Contains(engine::LogLevel::Error, "Out of memory"));
}

// Covers both ways a run can end before its first poll: the backend refuses to start, or the start
// callback throws.
TEST_F(ApplicationTest, FailingToStartRunsNoFrame)
{
    struct Case
    {
        const char* name;
        std::string startError;
        bool throwOnStart;
        // A fragment of the expected message. In the first case it is not part of the backend's
        // own error, so it checks that the log also points the user to the headless flag.
        const char* logged;
    };
    const Case cases[] = {
        {"NoDisplay", "Cannot open a window: no display", false, "--headless"},
        {"GameBootThrows", "", true, "the save folder is gone"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A capture of its own for each case, so that a message logged by one case cannot satisfy
        // the check of the next.
        LogCapture log;
        ScriptedBackend* backend = nullptr;
        auto application = Make({}, backend);
        backend->startError = c.startError;

        const int result = application->Run(
            [&](Engine&)
            {
                if (c.throwOnStart)
                {
                    throw std::runtime_error("the save folder is gone");
                }
            });

        EXPECT_EQ(result, Application::RUN_FAILED);
        EXPECT_EQ(backend->polls, 0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
    }
}

// The backend reports this failure through the returned status and throws nothing, so the loop has
// to carry that status into its exit code as well as into the log.
TEST_F(ApplicationTest, AScreenshotThatCannotBeWrittenFailsTheRun)
{
    ApplicationOptions options;
    options.frameLimit = 2;
    options.screenshotPath = _home / "shot.png";
    ScriptedBackend* backend = nullptr;
    auto application = Make(options, backend);
    backend->failScreenshots = true;

    EXPECT_EQ(application->Run({}), Application::RUN_FAILED);
    EXPECT_TRUE(_log.Contains(engine::LogLevel::Error, "disk full"));
}

// Run is never called, so the folders and the version must be ready once the application is
// constructed. The given data folder is used as it stands, while the config folder gets "ninecell"
// appended to the base from the environment.
TEST_F(ApplicationTest, ServicesUseTheResolvedFolders)
{
    ApplicationOptions options;
    options.dataDirectory = _home / "custom";
    ScriptedBackend* backend = nullptr;
    auto application = Make(options, backend);
    EXPECT_EQ(application->Folders().UserData(), _home / "custom");
    EXPECT_EQ(application->Folders().Config(), _home / "ninecell");
    EXPECT_EQ(application->GetPlatform().ApplicationVersion(), "1.2.3");
}

struct CommandLineCase
{
    const char* name;
    std::vector<std::string> arguments;
    CommandLine::Action action;
    ApplicationOptions options;
};

class CommandLineTest : public testing::TestWithParam<CommandLineCase>
{
};

TEST_P(CommandLineTest, ReadsExactlyTheKnownFlags)
{
    const CommandLineCase& c = GetParam();
    const CommandLine parsed = CommandLine::Parse(c.arguments);
    EXPECT_EQ(parsed.action, c.action);
    // A refused line promises nothing about its options, so only the presence of an error text is
    // checked. Help does not return here: its options are compared like those of a normal run.
    if (c.action == CommandLine::Action::Refuse)
    {
        EXPECT_NE(parsed.error, "");
        return;
    }
    EXPECT_EQ(parsed.options.isHeadless, c.options.isHeadless);
    EXPECT_EQ(parsed.options.dataDirectory, c.options.dataDirectory);
    EXPECT_EQ(parsed.options.frameLimit, c.options.frameLimit);
    EXPECT_EQ(parsed.options.screenshotPath, c.options.screenshotPath);
}

ApplicationOptions Options(bool headless, std::optional<std::string> dataDirectory,
                           std::optional<std::uint64_t> frames,
                           std::optional<std::string> screenshot)
{
    // Filled by position, so the order has to match ApplicationOptions: headless, data folder,
    // frame limit, screenshot. Swapping the two optional strings would still compile.
    return {headless, std::move(dataDirectory), frames, std::move(screenshot)};
}

// A flag that takes a value consumes the next argument whatever it looks like, so "--data-dir
// --headless" names a folder and leaves headless off. Help does not end parsing: "--headless
// --help" still sets headless, and an unknown flag after help is refused. The huge frame count
// does not fit in 64 bits and must be refused rather than wrapped. The case names become test
// names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(
        CommandLineCase{"Nothing", {}, CommandLine::Action::Run, {}},
        CommandLineCase{
            "Everything",
            {"--headless", "--data-dir", "/tmp/d", "--frames", "5", "--screenshot", "out.png"},
            CommandLine::Action::Run,
            Options(true, "/tmp/d", 5, "out.png")},
        CommandLineCase{"AnyOrder",
                        {"--frames", "12", "--headless"},
                        CommandLine::Action::Run,
                        Options(true, std::nullopt, 12, std::nullopt)},
        CommandLineCase{"ValueThatLooksLikeAFlag",
                        {"--data-dir", "--headless"},
                        CommandLine::Action::Run,
                        Options(false, "--headless", std::nullopt, std::nullopt)},
        CommandLineCase{"Help", {"--help"}, CommandLine::Action::ShowHelp, {}},
        CommandLineCase{"HelpAmongOthers",
                        {"--headless", "--help"},
                        CommandLine::Action::ShowHelp,
                        Options(true, std::nullopt, std::nullopt, std::nullopt)},
        CommandLineCase{"UnknownFlag", {"--fullscreen"}, CommandLine::Action::Refuse, {}},
        CommandLineCase{"UnknownAfterHelp", {"--help", "-x"}, CommandLine::Action::Refuse, {}},
        CommandLineCase{"BareWord", {"play"}, CommandLine::Action::Refuse, {}},
        CommandLineCase{"EqualsForm", {"--frames=5"}, CommandLine::Action::Refuse, {}},
        CommandLineCase{"MissingValue", {"--frames"}, CommandLine::Action::Refuse, {}},
        CommandLineCase{"ZeroFrames", {"--frames", "0"}, CommandLine::Action::Refuse, {}},
        CommandLineCase{"NegativeFrames", {"--frames", "-3"}, CommandLine::Action::Refuse, {}},
        CommandLineCase{"FramesWithJunk", {"--frames", "5x"}, CommandLine::Action::Refuse, {}},
        CommandLineCase{"FramesTooLarge",
                        {"--frames", "99999999999999999999999"},
                        CommandLine::Action::Refuse,
                        {}},
        CommandLineCase{"EmptyDataDir", {"--data-dir", ""}, CommandLine::Action::Refuse, {}},
        CommandLineCase{"Twice", {"--headless", "--headless"}, CommandLine::Action::Refuse, {}},
        CommandLineCase{"TwoScreenshots",
                        {"--screenshot", "a.png", "--screenshot", "b.png"},
                        CommandLine::Action::Refuse,
                        {}}),
    [](const testing::TestParamInfo<CommandLineCase>& info) { return info.param.name; });

} // namespace
