#pragma once

#include "engine/Files.h"
#include "engine/Platform.h"
#include "profile/FileWriteResult.h"
#include "profile/FileWriter.h"

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

namespace game
{

class PlatformClient;

// A file the platform layer could not read.
class PlatformFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// What the platform layer is created with.
struct PlatformSettings
{
    // The per-user data folder: the standard client's files and every backup copy live here.
    std::string dataPath;
    // Builds the build's preferred client over the data folder; empty for the standard client.
    std::function<std::unique_ptr<PlatformClient>(const std::string& dataPath)> preferredClient;
    // The language the system runs in; empty to take it from the process's locale variables.
    std::function<engine::SystemLanguage()> systemLanguage;
};

// The one way the game reaches files, the user's name and achievements. Every save file goes
// through it: writes are queued to one background writer, which performs them one at a time in
// the order asked; each goes to the platform client and, once the client has written it, is
// copied, as a separate file, into the backup folder of the data folder. Reads, existence tests,
// deletions and renames run on the calling thread, after the writes already queued, so they always
// see the latest text asked for. File names are plain names; a name with a folder in it is refused.
class CurrentPlatform
{
public:
    static constexpr const char* BACKUP_FOLDER = "backup";
    // The progress an earned achievement is kept with.
    static constexpr int ACHIEVED_PROGRESS = 100;

    // The outcome of moving an unreadable file out of the way.
    struct MovedAside
    {
        engine::FileStatus status;
        std::string asideName;
    };

    explicit CurrentPlatform(PlatformSettings settings);
    CurrentPlatform(const CurrentPlatform&) = delete;
    CurrentPlatform& operator=(const CurrentPlatform&) = delete;
    // Performs the writes still queued first.
    ~CurrentPlatform();

    // Created on first use over the per-user data folder of the process's environment, with the
    // preferred client.
    static CurrentPlatform& Instance();
    // Puts a new platform layer in place (the app at start with its resolved folder, tests with
    // a folder of their own); the old one finishes its queued writes first. Call it while no
    // other thread uses the layer.
    static void Install(PlatformSettings settings);

    // A new instance of the build's preferred client on every call.
    static std::unique_ptr<PlatformClient> PreferredClient();

    // Starts the client. When it fails and is not the standard client, the standard client
    // takes its place, and IsUsingFallbackClient tells the menus so.
    static void Init();
    static bool IsUsingFallbackClient();

    // Queues the write and returns at once. The future gives the result: the file write and
    // the backup copy, each with its failure logged; nothing is retried.
    static std::shared_future<FileWriteResult> WriteFile(const std::string& filename,
                                                         std::string contents);
    // The same for a text made on the writer just before it is written, so that a caller on
    // the main thread hands its data over without spending its frame on printing it. A maker
    // that throws writes nothing, neither the file nor its backup, and its message is the
    // failure of both.
    static std::shared_future<FileWriteResult> WriteFile(const std::string& filename,
                                                         std::function<std::string()> makeContents);
    // The file's whole text; throws PlatformFileError when it is missing or unreadable.
    static std::string ReadFile(const std::string& filename);
    static bool FileExists(const std::string& filename);
    // Deletes the file and its backup copy, so that a deleted save cannot come back from its
    // backup; a missing file is fine.
    static engine::FileStatus DeleteFile(const std::string& filename);

    // The backup copy of a file, for when the file itself cannot be read.
    static engine::FileText ReadBackupFile(const std::string& filename);
    // Renames the file (or its backup copy) to "<name>.unreadable-<UTC time>", keeping an
    // unreadable save for the player instead of letting a new one overwrite it.
    static MovedAside MoveAside(const std::string& filename);
    static MovedAside MoveBackupAside(const std::string& filename);
    // Refuses every later write of the file, for an unreadable save that could not be moved
    // aside: it is left as it is rather than overwritten.
    static void RefuseWritesTo(const std::string& filename);

    // The client's user name, or "#Unknown user" when the client cannot tell.
    static std::string GetUsername();
    static void Authenticate(std::function<void(bool)> onSuccess);
    static void ShowAchievements();
    // Keeps an earned achievement in the active profile's AchievementProgress, once, and hands
    // a new one to the client; an id already kept reaches the client again only when forced.
    static void ReportAchievement(const std::string& id, bool forceReport);
    static void OnInitialLoadComplete();

    // Removes the temporary files that writes killed half-way left in the data folder and its
    // backup folder (see engine::Files::RemoveStaleTempFiles); answers how many.
    static int RemoveStaleTempFiles();

    // Returns once every write queued before the call has been performed.
    static void Flush();
    // Performs the queued writes and ends the writer's thread; the next use starts a new
    // layer. The app calls it when quitting, while the log and the rest of the program still
    // stand.
    static void Shutdown();

    static engine::SystemLanguage GetSystemLanguage();
    static std::string DataPath();
    static std::string BackupPathOf(const std::string& filename);

private:
    std::shared_ptr<PlatformClient> Client() const;
    std::unique_ptr<PlatformClient> MakePreferredClient() const;
    bool IsWriteRefused(const std::string& filename) const;
    MovedAside MoveAsideImpl(const std::string& filename, bool isBackup);

    PlatformSettings _settings;
    std::string _datapath;
    mutable std::mutex _mutex;
    // Shared with the queued writes, so swapping the client never pulls it from under one.
    std::shared_ptr<PlatformClient> _client;
    bool _usingFallbackClient = false;
    std::set<std::string> _refusedFiles;
    // Last, so it is destroyed first: queued writes finish while the rest still stands.
    FileWriter _writer;

    static inline std::unique_ptr<CurrentPlatform> _instance;
};

} // namespace game
