#include "engine/Log.h"
#include "engine/Random.h"
#include "profile/CurrentPlatform.h"
#include "profile/RunHistory.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "tests/profile/ProfileTestSupport.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{

using game::CurrentPlatform;
using game::SaveData;
using game::Storage;

// The crash test runs this program again as its writer: the variable names the data folder,
// and the writer reports on descriptor 3.
constexpr const char* WRITER_FOLDER_VARIABLE = "NINECELL_CRASH_WRITER_DIR";
constexpr int REPORT_DESCRIPTOR = 3;
constexpr int ACHIEVEMENTS = 3000;

// A profile whose every part tells its generation, so that a mixture of two would show.
void MakeGeneration(SaveData& save, int generation)
{
    save.PlayerName = "gen-" + std::to_string(generation);
    save.VazivXp = generation % 2000;
    save.AchievementProgress.clear();
    for (int i = 0; i < ACHIEVEMENTS; ++i)
    {
        save.AchievementProgress["achievement-" + std::to_string(i)] = generation;
    }
}

// The generation a profile holds; none when its parts disagree. A profile the store made
// before the first generation is generation 0.
std::optional<int> GenerationOf(const SaveData& save)
{
    if (save.PlayerName == "DefaultUserName" && save.AchievementProgress.empty())
    {
        return 0;
    }
    if (!save.PlayerName.starts_with("gen-"))
    {
        return std::nullopt;
    }
    const int generation = std::atoi(save.PlayerName.c_str() + 4);
    if (save.VazivXp != generation % 2000 ||
        save.AchievementProgress.size() != static_cast<std::size_t>(ACHIEVEMENTS))
    {
        return std::nullopt;
    }
    for (const auto& [id, progress] : save.AchievementProgress)
    {
        if (progress != generation)
        {
            return std::nullopt;
        }
    }
    return generation;
}

void Report(char kind, int generation)
{
    const std::string line = std::string(1, kind) + " " + std::to_string(generation) + "\n";
    if (write(REPORT_DESCRIPTOR, line.data(), line.size()) < 0)
    {
        _exit(1);
    }
}

// The writer's side: load the profile as the game does at start, then save new generations as
// fast as the writer takes them, until killed.
TEST(ProfileCrashWriter, SavesUntilKilled)
{
    const char* folder = std::getenv(WRITER_FOLDER_VARIABLE);
    if (folder == nullptr)
    {
        GTEST_SKIP() << "runs only as the writer of the crash test";
    }
    game::PlatformSettings settings;
    settings.dataPath = folder;
    CurrentPlatform::Install(std::move(settings));
    Storage::Instance().Load();
    game::RunManager::Load();
    SaveData& save = *Storage::Instance().Saves[0];
    int generation = GenerationOf(save).value_or(0);
    Report('L', generation);

    std::deque<std::pair<int, std::shared_future<game::FileWriteResult>>> pending;
    for (int i = 0; i < 100000; ++i)
    {
        MakeGeneration(save, ++generation);
        pending.emplace_back(generation, save.Save(false));
        // The history is written after the profile, as a finished run writes both.
        game::RunDetail run;
        run.Score = generation;
        run.TileIds.assign(200, "tile-" + std::to_string(generation));
        game::RunManager::OverrideRuns({run});
        game::RunManager::Save();
        Report('R', generation);
        // A few saves stay queued, as quick changes in play would leave them.
        while (pending.size() > 2)
        {
            const game::FileWriteResult& result = pending.front().second.get();
            if (!result || !result.backup)
            {
                _exit(2);
            }
            Report('D', pending.front().first);
            pending.pop_front();
        }
    }
    _exit(3);
}

struct Progress
{
    std::optional<int> loaded;
    int lastRequested = -1;
    // The last save whose file and backup were both written; -1 before the first.
    int lastDone = -1;
    int requests = 0;
};

// Reads report lines until the predicate holds or the writer ends; answers whether it held.
template <class Stop>
bool ReadReports(int descriptor, std::string& buffer, Progress& progress, Stop stop)
{
    while (true)
    {
        std::size_t end;
        while ((end = buffer.find('\n')) != std::string::npos)
        {
            const std::string line = buffer.substr(0, end);
            buffer.erase(0, end + 1);
            const int generation = std::atoi(line.c_str() + 2);
            switch (line[0])
            {
            case 'L':
                progress.loaded = generation;
                progress.lastRequested = generation;
                break;
            case 'R':
                progress.lastRequested = generation;
                ++progress.requests;
                break;
            case 'D':
                progress.lastDone = generation;
                break;
            default:
                break;
            }
            if (stop(progress))
            {
                return true;
            }
        }
        char chunk[512];
        const ssize_t got = read(descriptor, chunk, sizeof(chunk));
        if (got < 0 && errno == EINTR)
        {
            continue;
        }
        if (got <= 0)
        {
            return false;
        }
        buffer.append(chunk, static_cast<std::size_t>(got));
    }
}

pid_t StartWriter(const std::string& folder, int& reports)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
    {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The read end goes first: it may be the very descriptor the report end is moved to.
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], REPORT_DESCRIPTOR);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
    {
        environment.emplace_back(*entry);
    }
    environment.push_back(std::string(WRITER_FOLDER_VARIABLE) + "=" + folder);
    std::vector<char*> envp;
    for (std::string& entry : environment)
    {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=ProfileCrashWriter.SavesUntilKilled";
    char* argv[] = {program.data(), filter.data(), nullptr};

    pid_t child = -1;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0)
    {
        close(pipeEnds[0]);
        return -1;
    }
    reports = pipeEnds[0];
    return child;
}

// The names in the data folder and its backup folder that only an interrupted write leaves.
std::vector<std::string> TempFilesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> found;
    for (const std::filesystem::path& place : {folder, folder / CurrentPlatform::BACKUP_FOLDER})
    {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(place, ignored))
        {
            const std::string name = entry.path().filename().string();
            if (name.find(".tmp-") != std::string::npos ||
                name.find(".unreadable") != std::string::npos)
            {
                found.push_back(name);
            }
        }
    }
    return found;
}

// Kills the writer at random moments until it has asked for 200 saves, loading the profile
// and the run history after every kill as the next start does: each time, the old or the new
// of each must come back whole, and no temporary file of the killed writer is left.
TEST(ProfileCrashSafetyTest, AKilledWriterLeavesTheOldOrTheNewProfileWhole)
{
    engine::Log::SetConsoleEnabled(false);
    game::testing::TempFolder folder;
    engine::Random random(20240305);
    int totalRequests = 0;
    int rounds = 0;
    int lastGeneration = 0;
    int lastBackupGeneration = 0;
    int lastHistoryScore = 0;
    while (totalRequests < 200)
    {
        SCOPED_TRACE("round " + std::to_string(rounds));
        ++rounds;
        int reports = -1;
        const pid_t writer = StartWriter(folder.Path().string(), reports);
        ASSERT_GT(writer, 0) << "cannot start the writer";

        // Up to eight saves in, then a pause of up to 4 ms before the kill, so that it lands
        // anywhere in a write: before the temporary file, during it, around the rename, or
        // during the backup copy.
        const int killAfter = random.Next(1, 9);
        std::string buffer;
        Progress progress;
        const bool reached = ReadReports(
            reports, buffer, progress, [&](const Progress& p) { return p.requests >= killAfter; });
        std::this_thread::sleep_for(std::chrono::microseconds(random.Next(0, 4000)));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ReadReports(reports, buffer, progress, [](const Progress&) { return false; });
        close(reports);
        ASSERT_TRUE(reached) << "the writer ended before it was killed, after " << progress.requests
                             << " saves; its status was " << status;
        ASSERT_TRUE(progress.loaded);
        // It started from the profile the last round left.
        EXPECT_EQ(*progress.loaded, lastGeneration);
        totalRequests += progress.requests;

        game::PlatformSettings settings;
        settings.dataPath = folder.Path().string();
        CurrentPlatform::Install(std::move(settings));
        Storage::ClearInstance();
        Storage::Instance().Load();
        game::RunManager::Load();
        CurrentPlatform::Flush();
        EXPECT_FALSE(Storage::Instance().LoadMessage()) << *Storage::Instance().LoadMessage();
        EXPECT_EQ(TempFilesIn(folder.Path()), std::vector<std::string>{});
        const std::vector<game::RunDetail>& runs = game::RunManager::AllRuns();
        ASSERT_LE(runs.size(), 1u);
        if (!runs.empty())
        {
            // A queued write may give way to a newer one of the same file, so the history can
            // lag behind the profile; it never goes back, and never comes back mixed.
            EXPECT_GE(runs[0].Score, lastHistoryScore);
            EXPECT_LE(runs[0].Score, progress.lastRequested);
            EXPECT_EQ(runs[0].TileIds,
                      std::vector<std::string>(200, "tile-" + std::to_string(runs[0].Score)))
                << "the history came back mixed";
            lastHistoryScore = runs[0].Score;
        }
        ASSERT_EQ(Storage::Instance().Saves.size(), 1u);
        const std::optional<int> generation = GenerationOf(*Storage::Instance().Saves[0]);
        ASSERT_TRUE(generation) << "the profile came back mixed";
        EXPECT_GE(*generation, std::max(*progress.loaded, progress.lastDone));
        EXPECT_LE(*generation, progress.lastRequested);

        const engine::FileText backup = CurrentPlatform::ReadBackupFile("save0.json");
        ASSERT_TRUE(backup) << backup.error;
        const std::unique_ptr<SaveData> backedUp = SaveData::FromJson(*backup.text);
        ASSERT_TRUE(backedUp);
        const std::optional<int> backupGeneration = GenerationOf(*backedUp);
        ASSERT_TRUE(backupGeneration) << "the backup came back mixed";
        // A kill between the file and its backup leaves the backup one save behind.
        EXPECT_GE(*backupGeneration, std::max(lastBackupGeneration, progress.lastDone));
        EXPECT_LE(*backupGeneration, progress.lastRequested);
        lastGeneration = *generation;
        lastBackupGeneration = *backupGeneration;
    }
    game::PlatformSettings settings;
    settings.dataPath = folder.Path().string();
    CurrentPlatform::Install(std::move(settings));
    Storage::ClearInstance();
    game::RunManager::OverrideRuns({});
}

} // namespace
