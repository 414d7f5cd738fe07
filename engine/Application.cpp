#include "engine/Application.h"

#include "engine/Engine.h"
#include "engine/Keyboard.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Preferences.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/Backend.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/SdlBackend.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/TextInput.h"

#include <charconv>
#include <chrono>
#include <exception>
#include <new>

namespace engine
{
namespace
{

std::unique_ptr<backend::Backend> MakeBackend(const ApplicationOptions& options)
{
    if (options.isHeadless)
    {
        return std::make_unique<backend::HeadlessBackend>();
    }
    return std::make_unique<backend::SdlBackend>();
}

std::optional<std::uint64_t> ParseFrameCount(const std::string& text)
{
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value == 0)
    {
        return std::nullopt;
    }
    return value;
}

} // namespace

CommandLine CommandLine::Parse(std::span<const std::string> arguments)
{
    CommandLine result;
    const auto refuse = [&](std::string error)
    {
        result.action = Action::Refuse;
        result.error = std::move(error);
        return result;
    };
    bool isHelpAsked = false;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& flag = arguments[i];
        const bool takesValue =
            flag == "--data-dir" || flag == "--frames" || flag == "--screenshot";
        if (takesValue && i + 1 >= arguments.size())
        {
            return refuse(flag + " needs a value");
        }
        if (flag == "--help")
        {
            if (isHelpAsked)
            {
                return refuse("--help is given twice");
            }
            isHelpAsked = true;
        }
        else if (flag == "--headless")
        {
            if (result.options.isHeadless)
            {
                return refuse("--headless is given twice");
            }
            result.options.isHeadless = true;
        }
        else if (flag == "--data-dir")
        {
            if (result.options.dataDirectory)
            {
                return refuse("--data-dir is given twice");
            }
            const std::string& value = arguments[++i];
            if (value.empty())
            {
                return refuse("--data-dir needs a folder");
            }
            result.options.dataDirectory = value;
        }
        else if (flag == "--frames")
        {
            if (result.options.frameLimit)
            {
                return refuse("--frames is given twice");
            }
            const std::string& value = arguments[++i];
            result.options.frameLimit = ParseFrameCount(value);
            if (!result.options.frameLimit)
            {
                return refuse("--frames needs a whole number of at least 1, not \"" + value + "\"");
            }
        }
        else if (flag == "--screenshot")
        {
            if (result.options.screenshotPath)
            {
                return refuse("--screenshot is given twice");
            }
            const std::string& value = arguments[++i];
            if (value.empty())
            {
                return refuse("--screenshot needs a file name");
            }
            result.options.screenshotPath = value;
        }
        else
        {
            return refuse("unknown argument \"" + flag + "\"");
        }
    }
    if (isHelpAsked)
    {
        result.action = Action::ShowHelp;
    }
    return result;
}

std::string CommandLine::Usage(const std::string& programName)
{
    return "Usage: " + programName +
           " [--help] [--headless] [--data-dir DIR] [--frames N] [--screenshot FILE]\n"
           "\n"
           "  --help             show this text and exit\n"
           "  --headless         run without a window or sound device, with a fixed frame step\n"
           "  --data-dir DIR     keep the player's data in DIR instead of the per-user folder\n"
           "  --frames N         quit after N frames\n"
           "  --screenshot FILE  write a PNG of the last frame to FILE before quitting\n";
}

Application::Application(ApplicationOptions options, std::string applicationVersion,
                         DataFolderSources folderSources)
    : Application(options, std::move(applicationVersion), std::move(folderSources),
                  MakeBackend(options))
{
}

Application::Application(ApplicationOptions options, std::string applicationVersion,
                         DataFolderSources folderSources, std::unique_ptr<backend::Backend> backend,
                         const MonotonicClock& clock)
    : _options(std::move(options)), _clock(clock), _backend(std::move(backend)),
      _audio(std::make_unique<AudioSystem>()), _engine(std::make_unique<Engine>())
{
    folderSources.dataDirectory = _options.dataDirectory;
    _folders = DataFolders::Resolve(folderSources);
    _preferences = std::make_unique<Preferences>(_folders.Config());
    _platform = std::make_unique<Platform>(
        *_backend, std::move(applicationVersion),
        folderSources.environment ? folderSources.environment
                                  : EnvironmentLookup(&DataFolders::ProcessEnvironment));
}

Application::~Application()
{
    // The engine's objects go before the backend and the services they may have used.
    _engine.reset();
}

int Application::Run(const StartCallback& onStarted)
{
    if (_hasRun)
    {
        Log::Error("Application::Run was called a second time");
        return RUN_FAILED;
    }
    _hasRun = true;

    std::string error;
    if (!_backend->Start(*_engine, error))
    {
        Log::Error(error + ". Run with --headless to play without a window.");
        return RUN_FAILED;
    }
    Log::Info("Data folder: " + _folders.UserData() + "; game data: " + _folders.GameData());
    std::string audioError;
    if (!_backend->OpenAudio(*_audio, audioError) && !audioError.empty())
    {
        Log::Warning("No sound: " + audioError + "; the game plays on silently");
    }

    int exitCode = RUN_SUCCEEDED;
    if (onStarted &&
        Guarded("while starting the game", [&] { onStarted(*_engine); }) != Outcome::Done)
    {
        exitCode = RUN_FAILED;
    }

    _lastFrameStart = _clock.Now();
    bool isRunning = exitCode == RUN_SUCCEEDED;
    while (isRunning)
    {
        ++_frame;
        _engine->GetKeyboard().BeginFrame();
        _engine->GetPointer().BeginFrame();
        _engine->GetTextInput().BeginFrame();
        bool isFatal = Guarded("while reading events", [&] { _backend->PollEvents(*_engine); }) ==
                       Outcome::Fatal;
        const double seconds = NextFrameSeconds();
        isFatal =
            isFatal || Guarded("in a frame", [&] { _engine->Step(seconds); }) == Outcome::Fatal;
        isFatal = isFatal ||
                  Guarded("in the sound mix", [&] { _audio->Update(seconds); }) == Outcome::Fatal;

        const bool isLast = isFatal || _engine->IsQuitRequested() ||
                            (_options.frameLimit && _frame >= *_options.frameLimit);
        const std::string screenshot =
            isLast && _options.screenshotPath ? *_options.screenshotPath : std::string();
        // A picture the game asked for: its failure is logged, the game goes on.
        const std::string requested = _engine->TakeScreenshotRequest();
        FileStatus rendered = FileStatus::Success();
        const Outcome drawn = Guarded(
            "while drawing",
            [&] { rendered = _backend->RenderFrame(screenshot.empty() ? requested : screenshot); });
        if (!rendered && screenshot.empty() && !requested.empty())
        {
            Log::Error("The screenshot " + requested + " was not written: " + rendered.error);
        }
        else if (!rendered)
        {
            Log::Error(rendered.error);
            exitCode = RUN_FAILED;
        }
        else if (!screenshot.empty() && drawn == Outcome::Done)
        {
            Log::Info("Wrote the screenshot " + screenshot);
        }
        else if (!screenshot.empty())
        {
            exitCode = RUN_FAILED;
        }
        if (isFatal || drawn == Outcome::Fatal)
        {
            exitCode = RUN_FAILED;
        }
        isRunning = !isLast && drawn != Outcome::Fatal;
    }

    Guarded("while quitting", [&] { _engine->NotifyApplicationQuit(); });
    return exitCode;
}

Application::Outcome Application::Guarded(const char* what, const std::function<void()>& step)
{
    const auto where = [&]
    { return std::string(what) + " (frame " + std::to_string(_frame) + ")"; };
    try
    {
        step();
        return Outcome::Done;
    }
    catch (const std::bad_alloc&)
    {
        // Out of memory nothing can be trusted to go on; quit as cleanly as possible.
        Log::Error("Out of memory " + where() + "; quitting");
        return Outcome::Fatal;
    }
    catch (const std::exception& e)
    {
        Log::Exception("Unhandled exception " + where() + ": " + e.what());
    }
    catch (...)
    {
        Log::Exception("Unhandled exception of an unknown type " + where());
    }
    return Outcome::Failed;
}

double Application::NextFrameSeconds()
{
    const MonotonicClock::Duration now = _clock.Now();
    const double measured = std::chrono::duration<double>(now - _lastFrameStart).count();
    _lastFrameStart = now;
    const double fixed = _backend->FixedFrameSeconds();
    if (fixed > 0.0)
    {
        return fixed;
    }
    // A long stall (a debugger, a dragged window) must not become one huge game step.
    return measured < 0.0 ? 0.0 : (measured > MAX_FRAME_SECONDS ? MAX_FRAME_SECONDS : measured);
}

} // namespace engine
