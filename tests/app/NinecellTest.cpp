/*
 * Starts the built game as a separate process and judges it from outside, by its exit code, its
 * two output streams and the files it leaves behind. RunProcess prepares arguments and
 * environment, forks, collects the output and waits for the end. The fixture's Run adds the game
 * binary and an environment that points into a temporary home. Tests that start another program,
 * such as the installer or a virtual display, call RunProcess directly. The profile tests start
 * the game several times on one folder, so there the order of the runs matters.
 */
#include "profile/SaveData.h"
#include "tests/engine/PlatformTestHelpers.h"
#include "tests/support/Sanitizers.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// POSIX leaves the declaration of this variable to the program. RunProcess takes its starting
// environment from it.
extern char** environ;

namespace
{

namespace fs = std::filesystem;
using enginetest::PngSize;
using enginetest::TempFolder;

struct ProcessResult
{
    // Stays -1 when no process could be started, a value that no finished program yields.
    int exitCode = -1;
    std::string output; // standard output
    std::string errors; // standard error
};

// Reads until every writing end of the pipe is closed, so it blocks for as long as some process
// holds one open.
std::string Drain(int descriptor)
{
    std::string text;
    char buffer[4096];
    for (;;)
    {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        // A signal can interrupt the read before any data arrives. Without the retry the output
        // would be cut short.
        if (count < 0 && errno == EINTR)
        {
            continue;
        }
        // Zero is the end of the stream. An error other than an interruption also ends the
        // reading, and what came before it is kept.
        if (count <= 0)
        {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

// Runs a program with the test's environment changed as given (an empty value removes the
// variable), and collects its output. No shell is involved.
ProcessResult RunProcess(const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& changes)
{
    // Keyed by name, so a change replaces the inherited value instead of adding a second entry for
    // the same variable.
    std::map<std::string, std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
    {
        const std::string line(*entry);
        // Splits at the first equals sign, so the value may contain more of them: A=b=c gives the
        // name A and the value b=c.
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos)
        {
            environment[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    for (const auto& [name, value] : changes)
    {
        if (value.empty())
        {
            environment.erase(name);
        }
        else
        {
            environment[name] = value;
        }
    }
    std::vector<std::string> lines;
    for (const auto& [name, value] : environment)
    {
        lines.push_back(name + "=" + value);
    }
    // Holds pointers into the strings of lines. That vector must be complete before the first
    // pointer is taken and stay untouched until the fork, since growing it could move the text.
    std::vector<char*> envp;
    for (std::string& line : lines)
    {
        envp.push_back(line.data());
    }
    envp.push_back(nullptr);
    // A copy is needed because execve wants pointers to non-const characters, which the caller's
    // const strings do not give.
    std::vector<std::string> args = arguments;
    std::vector<char*> argv;
    for (std::string& arg : args)
    {
        argv.push_back(arg.data());
    }
    // execve finds the end of both arrays by their null pointer.
    argv.push_back(nullptr);

    // Standard error goes to a file, so that neither pipe can fill while the other is read.
    TempFolder scratch;
    const std::string errorPath = scratch / "stderr";
    int out[2];
    if (pipe(out) != 0)
    {
        return {};
    }
    // Both arrays are ready by now, so the child gets from here to execve with plain system calls
    // and builds nothing on the heap.
    const pid_t child = fork();
    if (child == 0)
    {
        dup2(out[1], STDOUT_FILENO);
        const int errorFile = ::open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(errorFile, STDERR_FILENO);
        // Standard output is now a duplicate of the writing end, so the child can give up both
        // original descriptors.
        close(out[0]);
        close(out[1]);
        close(errorFile);
        // execve does not search PATH, so the first argument has to be a path. It returns only on
        // failure.
        execve(argv[0], argv.data(), envp.data());
        // Leaves without running the exit handlers or flushing the stream buffers inherited from
        // the test process. 127 is what shells use for a command that was not found.
        _exit(127);
    }
    // The parent must give up its own writing end, or Drain would wait for an end of stream that
    // never comes.
    close(out[1]);
    ProcessResult result;
    // Read before waiting: a child that fills the pipe blocks until someone reads it, and would
    // never exit.
    result.output = Drain(out[0]);
    close(out[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    // A program ended by a signal is reported the way shells do it, so signal 11 becomes 139 and
    // cannot pass for success.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // The child has ended by now, so what it wrote to the file is complete.
    result.errors = enginetest::ReadFile(errorPath).value_or("");
    return result;
}

// Returns the first executable match in PATH order, because RunProcess needs a path and not a bare
// name.
std::optional<std::string> FindProgram(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // Equality is allowed so that an empty last entry is tried too. For "a:" the second round
    // starts at 2, the size, and looks in the current folder; then start becomes 3 and the loop
    // ends.
    while (start <= folders.size())
    {
        // The last folder has no colon after it. The minimum turns the failed search into the end
        // of the string.
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const fs::path candidate = fs::path(folders.substr(start, end - start)) / name;
        if (access(candidate.c_str(), X_OK) == 0)
        {
            return candidate.string();
        }
        start = end + 1;
    }
    return std::nullopt;
}

class NinecellTest : public testing::Test
{
protected:
    // Keeps every run away from the real home folder.
    std::map<std::string, std::string> Environment() const
    {
        // The XDG variables take precedence over HOME, so all three must be redirected. The dummy
        // driver lets the game run without a sound device.
        return {{"HOME", _home.Path().string()},
                {"XDG_DATA_HOME", _home / "data"},
                {"XDG_CONFIG_HOME", _home / "config"},
                {"SDL_AUDIODRIVER", "dummy"}};
    }

    ProcessResult Run(std::vector<std::string> arguments,
                      std::map<std::string, std::string> changes = {}) const
    {
        // The vector was passed by value, so the caller's list stays as it was.
        arguments.insert(arguments.begin(), NINECELL_GAME_BINARY);
        std::map<std::string, std::string> environment = Environment();
        for (const auto& [name, value] : changes)
        {
            // Empty values are stored as they are, since RunProcess reads them as a request to
            // remove the variable.
            environment[name] = value;
        }
        return RunProcess(arguments, environment);
    }

    // GoogleTest builds a new fixture for each test, so no test sees another's files.
    TempFolder _home;
};

TEST_F(NinecellTest, HeadlessRunOfAFewFramesSucceeds)
{
    // The boot reads the fourteen asset packs one frame apart before the menu shows.
    const ProcessResult result =
        Run({"--headless", "--frames", "30", "--data-dir", _home / "player"});
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_NE(result.errors.find("Ninecell started"), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find(_home / "player"), std::string::npos) << result.errors;
}

// A profile written by an older version is brought up to date at start-up and written back,
// and with cloud sync on the upgrade reaches the cloud copy too; temporary files that killed
// writes left are gone; a damaged profile is kept aside and the game starts on a fresh one.
TEST_F(NinecellTest, TheStartUpUpgradesAnOldProfileAndKeepsADamagedOneAside)
{
    const fs::path player = _home / "player";
    fs::create_directories(player / "cloud");
    std::unique_ptr<game::SaveData> old = game::SaveData::CreateNewSave();
    // An old version and a switched-off auto-save give the upgrade something to change that can be
    // seen afterwards.
    old->CompatibilityVersion = "1.5";
    old->IsAutoSaveEnabled = false;
    old->shouldUseCloudSave = true;
    // The unnamed stream is destroyed at the end of the statement, so the file is flushed and
    // closed before the game reads it.
    std::ofstream(player / "save0.json") << old->AsJson();
    // A child that exits at once supplies the id of a process that has certainly ended. The
    // temporary files below carry it in their names, as if their writer had died.
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0)
    {
        _exit(0);
    }
    // Until it has been waited for, the ended child still occupies its process id.
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const std::string stale = "save0.json.tmp-" + std::to_string(gone) + "-0";
    std::ofstream(player / stale) << "{ half";
    std::ofstream(player / "cloud" / ("save.json.tmp-" + std::to_string(gone) + "-1")) << "{";
    ProcessResult result = Run({"--headless", "--frames", "30", "--data-dir", player});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    std::ifstream written(player / "save0.json");
    const std::string text{std::istreambuf_iterator<char>(written), {}};
    const std::unique_ptr<game::SaveData> upgraded = game::SaveData::FromJson(text);
    ASSERT_NE(upgraded, nullptr);
    EXPECT_EQ(upgraded->CompatibilityVersion, std::optional<std::string>("2.2"));
    // It was saved as false, so a true here comes from the upgrade and not from the file.
    EXPECT_TRUE(upgraded->IsAutoSaveEnabled);
    ASSERT_TRUE(fs::exists(player / "cloud" / "save.json"))
        << "the upgrade is mirrored once the cloud decision is made";
    std::ifstream mirrored(player / "cloud" / "save.json");
    const std::string cloudText{std::istreambuf_iterator<char>(mirrored), {}};
    const std::unique_ptr<game::SaveData> cloud = game::SaveData::FromJson(cloudText);
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->CompatibilityVersion, std::optional<std::string>("2.2"));
    EXPECT_FALSE(fs::exists(player / stale));
    for (const fs::directory_entry& entry : fs::directory_iterator(player / "cloud"))
    {
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
            << entry.path();
    }

    // The second start uses the same folder, now with a profile that does not parse.
    std::ofstream(player / "save0.json", std::ios::trunc) << "{ not a profile";
    result = Run({"--headless", "--frames", "30", "--data-dir", player});
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_NE(result.errors.find("Ninecell started"), std::string::npos) << result.errors;
    bool keptAside = false;
    for (const fs::directory_entry& entry : fs::directory_iterator(player))
    {
        // The dot at the end of the prefix matters: it leaves out save0.json itself and matches
        // only names with something added.
        keptAside = keptAside || entry.path().filename().string().starts_with("save0.json.");
    }
    EXPECT_TRUE(keptAside) << "the unreadable profile is kept";
}

// Preferences nested thousands of levels deep, in a member or at the top, are refused before
// the JSON library builds (or prints) a tree of them: the game starts and the file is kept aside.
TEST_F(NinecellTest, DeeplyNestedPreferencesAreKeptAsideAndTheGameStarts)
{
    // The brackets balance, so the text is well-formed and its depth of 50000 is the only thing to
    // object to.
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    for (const std::string& text : {"{\"a\":" + deep + "}", deep})
    {
        // A new home for each text, so the file kept aside in the first pass cannot satisfy the
        // second.
        TempFolder home;
        const fs::path config = home.Path() / "config" / "ninecell";
        fs::create_directories(config);
        std::ofstream(config / "preferences.json") << text;
        const ProcessResult result =
            Run({"--headless", "--frames", "30", "--data-dir", home / "player"},
                {{"HOME", home.Path().string()}, {"XDG_CONFIG_HOME", home / "config"}});
        // The messages are cut short because the whole text is 100000 characters or more.
        EXPECT_EQ(result.exitCode, 0) << text.substr(0, 8) << "\n" << result.errors.substr(0, 4000);
        EXPECT_NE(result.errors.find("Ninecell started"), std::string::npos);
        bool keptAside = false;
        for (const fs::directory_entry& entry : fs::directory_iterator(config))
        {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("preferences.json.corrupt-"))
            {
                keptAside = true;
                // The file set aside must hold the original text unchanged.
                EXPECT_EQ(enginetest::ReadFile(entry.path()).value_or(""), text);
            }
        }
        EXPECT_TRUE(keptAside) << text.substr(0, 8);
    }
}

// The desktop's cloud folder mirrors every save of the profile, so from its second start on a
// fresh profile finds its own copy there: that is no cloud data to offer the player.
TEST_F(NinecellTest, AFreshProfileIsNotOfferedItsOwnCloudCopy)
{
    const fs::path player = _home / "player";
    // The first start creates the cloud copy, and the second is the one that could mistake it for
    // someone else's data.
    for (int start = 1; start <= 2; ++start)
    {
        const ProcessResult result = Run({"--headless", "--frames", "40", "--data-dir", player});
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_TRUE(fs::exists(player / "cloud" / "save.json")) << "start " << start;
        EXPECT_EQ(result.errors.find("waits for the main menu"), std::string::npos)
            << "start " << start << "\n"
            << result.errors;
    }
}

// The game as an install lays it out: the executable in the prefix's bin folder finds its
// libraries and its read-only data under the same prefix, and starts on them.
TEST_F(NinecellTest, InstalledGameStartsHeadlessOnItsOwnData)
{
    const fs::path prefix = _home / "prefix";
    // Installs into the temporary home. RunProcess is called directly because Run would put the
    // game binary in front of the command.
    const ProcessResult install =
        RunProcess({NINECELL_CMAKE, "--install", NINECELL_BUILD_DIR, "--prefix", prefix.string()},
                   Environment());
    ASSERT_EQ(install.exitCode, 0) << install.output << install.errors;
    // Resolves symbolic links, so that the path can be compared with the one the game reports. The
    // folder must exist for this, hence after the install.
    const fs::path installed = fs::canonical(prefix);
    const fs::path game = installed / NINECELL_INSTALLED_BINARY;
    const fs::path assets = installed / NINECELL_INSTALLED_ASSETS;
    ASSERT_TRUE(fs::is_regular_file(game)) << game;
    for (const char* data : {"strings/EN/Items", "strings/zh-CN/Items", "AssetBundles"})
    {
        EXPECT_TRUE(fs::exists(assets / data)) << data;
    }

    const ProcessResult result =
        RunProcess({game.string(), "--headless", "--frames", "5", "--data-dir", _home / "player"},
                   Environment());
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    // The reported folder shows that the game found the installed data and not another copy.
    EXPECT_NE(result.errors.find("game data: " + assets.string()), std::string::npos)
        << result.errors;
}

TEST_F(NinecellTest, HelpPrintsUsageAndSucceeds)
{
    const ProcessResult result = Run({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    for (const char* flag :
         {"Usage:", "--help", "--headless", "--data-dir DIR", "--frames N", "--screenshot FILE"})
    {
        EXPECT_NE(result.output.find(flag), std::string::npos) << flag;
    }
}

TEST_F(NinecellTest, BadArgumentsPrintUsageAndExitWithTwo)
{
    // In turn: an unknown flag, a flag without its value, a frame count below one, a repeated flag
    // and a stray word.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"}, {"--frames"}, {"--frames", "0"}, {"--headless", "--headless"}, {"level2"}};
    for (const auto& arguments : cases)
    {
        SCOPED_TRACE(arguments.front());
        const ProcessResult result = Run(arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.errors.find("Usage:"), std::string::npos) << result.errors;
        // On an error the usage goes to standard error and standard output stays empty, while
        // --help prints it to standard output.
        EXPECT_EQ(result.output, "");
    }
}

TEST_F(NinecellTest, HeadlessScreenshotIsWrittenOnQuit)
{
    // The test does not create the out folder, so the game has to do so before it writes the
    // picture.
    const std::string shot = _home / "out/headless.png";
    const ProcessResult result =
        Run({"--headless", "--frames", "2", "--screenshot", shot, "--data-dir", _home / "d"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(PngSize(shot), std::make_pair(1920u, 1080u));
}

TEST_F(NinecellTest, WithoutADisplayTheWindowedRunFailsAndSuggestsHeadless)
{
    // The two empty values make RunProcess remove the variables, and x11 then leaves SDL with a
    // driver that cannot work without a display.
    const ProcessResult result =
        Run({"--frames", "1", "--data-dir", _home / "d"},
            {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", "x11"}});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.errors.find("--headless"), std::string::npos) << result.errors;
}

// The real window: under the session's display, or under a virtual one when none is set.
TEST_F(NinecellTest, WindowOpensForFiveFramesAndWritesAScreenshotOfItsSize)
{
    if (game::testing::UNDER_SANITIZER)
    {
        GTEST_SKIP() << "the window system's own libraries are not sanitizer-clean";
    }
    const std::string shot = _home / "window.png";
    std::vector<std::string> arguments = {
        NINECELL_GAME_BINARY, "--frames", "5", "--screenshot", shot, "--data-dir", _home / "d"};
    std::map<std::string, std::string> environment = Environment();
    // Window-system libraries keep caches for the life of the process; they are not ours.
    environment["ASAN_OPTIONS"] = "detect_leaks=0";
    const char* display = std::getenv("DISPLAY");
    // A variable that is set but empty counts as no display.
    if (display == nullptr || *display == '\0')
    {
        const std::optional<std::string> xvfb = FindProgram("xvfb-run");
        if (!xvfb)
        {
            GTEST_SKIP() << "no display and no xvfb-run";
        }
        // The wrapper goes in front and the game's command line becomes its arguments. Its screen
        // is larger than the window, so the expected 1280 by 720 fits.
        arguments.insert(arguments.begin(),
                         {*xvfb, "--auto-servernum", "--server-args=-screen 0 1920x1080x24"});
    }

    const ProcessResult result = RunProcess(arguments, environment);

    ASSERT_EQ(result.exitCode, 0) << result.errors;
    // The windowed picture is 1280 by 720, while the headless run writes 1920 by 1080.
    EXPECT_EQ(PngSize(shot), std::make_pair(1280u, 720u)) << result.errors;
}

} // namespace
