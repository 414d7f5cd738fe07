#pragma once

#include "engine/DataFolders.h"
#include "engine/MonotonicClock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace engine
{

class AudioSystem;
class Engine;
class Platform;
class Preferences;

namespace backend
{
class Backend;
}

// How the program was asked to run.
struct ApplicationOptions
{
    // No window and no devices, with a fixed frame step.
    bool isHeadless = false;
    // Replaces the per-user data folder.
    std::optional<std::string> dataDirectory;
    // Quit after this many frames.
    std::optional<std::uint64_t> frameLimit;
    // Write a PNG of the last frame here before quitting.
    std::optional<std::string> screenshotPath;
};

// The command line read into options, or the reason it was refused.
struct CommandLine
{
    enum class Action
    {
        Run,
        ShowHelp,
        Refuse,
    };

    Action action = Action::Run;
    ApplicationOptions options;
    std::string error;

    // Reads the arguments after the program name. The flags are "--help", "--headless",
    // "--data-dir DIR", "--frames N" (N at least 1) and "--screenshot FILE", each at most once;
    // anything else is refused.
    static CommandLine Parse(std::span<const std::string> arguments);
    static std::string Usage(const std::string& programName);
};

// The program's root: it owns the backend, the engine, the data folders, the device
// preferences and the platform services, and runs the frame loop. The game reaches the engine
// through the start-up callback and the other services through the accessors.
class Application
{
public:
    using StartCallback = std::function<void(Engine&)>;

    // Exit codes of Run.
    static constexpr int RUN_SUCCEEDED = 0;
    static constexpr int RUN_FAILED = 1;

    // Picks the backend from the options: the window, or the headless one.
    Application(ApplicationOptions options, std::string applicationVersion,
                DataFolderSources folderSources);
    // Runs over the given backend; the clock times frames when the backend has no fixed step.
    Application(ApplicationOptions options, std::string applicationVersion,
                DataFolderSources folderSources, std::unique_ptr<backend::Backend> backend,
                const MonotonicClock& clock = MonotonicClock::System());
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Starts the backend, calls onStarted once with the engine, then runs frames until a quit
    // is requested or the frame limit is reached; writes the screenshot if one was asked for
    // and tells the engine the application quits. Each frame begins the keyboard's, pointer's
    // and text input's frame, polls the backend's events, steps the engine by the frame's real
    // length (the backend's fixed step, else the measured time clamped to 0.25 s) and renders. An
    // exception from a frame is logged and the loop goes on. Returns RUN_FAILED when the backend
    // cannot start (the log then suggests --headless), when onStarted throws, or when the
    // screenshot cannot be written. Runs once per Application.
    int Run(const StartCallback& onStarted);

    Engine& GetEngine() { return *_engine; }
    // The sound mix: played on the backend's output when it has one, else mixed for nobody
    // frame by frame.
    AudioSystem& GetAudio() { return *_audio; }
    Platform& GetPlatform() { return *_platform; }
    Preferences& GetPreferences() { return *_preferences; }
    const DataFolders& Folders() const { return _folders; }
    const ApplicationOptions& Options() const { return _options; }

    static constexpr double MAX_FRAME_SECONDS = 0.25;

private:
    enum class Outcome
    {
        Done,
        Failed,
        // The process cannot safely go on (out of memory).
        Fatal,
    };

    // Runs one step, logging anything it throws.
    Outcome Guarded(const char* what, const std::function<void()>& step);
    double NextFrameSeconds();

    ApplicationOptions _options;
    const MonotonicClock& _clock;
    DataFolders _folders;
    std::unique_ptr<backend::Backend> _backend;
    // After the backend, so that the sound device closes before the backend shuts SDL down.
    std::unique_ptr<AudioSystem> _audio;
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<Preferences> _preferences;
    std::unique_ptr<Platform> _platform;
    MonotonicClock::Duration _lastFrameStart{0};
    std::uint64_t _frame = 0;
    bool _hasRun = false;
};

} // namespace engine
