/*
 * Routes save files, the user's name and achievements through one replaceable platform client.
 * Writes are checked on the calling thread, then queued with their own hold on the client and a
 * ready backup path; the writer saves the file first and its backup second. Reads, deletions and
 * moves flush that queue before they touch the disk, which keeps them in step with earlier writes.
 * The mutex guards the client pointer, the fallback flag and the set of refused files, while the
 * static instance itself has no lock.
 */
#include "profile/CurrentPlatform.h"

#include "engine/DataFolders.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "profile/DefaultPlatformClient.h"
#include "profile/PlatformClient.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"

#include <exception>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace game
{
namespace
{

std::string DefaultDataPath()
{
    engine::DataFolderSources sources;
    sources.environment = &engine::DataFolders::ProcessEnvironment;
    return engine::DataFolders::Resolve(sources).UserData();
}

// Takes the first variable that is set and not empty, in the usual locale precedence. With LC_ALL
// empty, LC_MESSAGES unset and LANG "de_DE.UTF-8", LANG decides; with none of them, English is
// used.
engine::SystemLanguage LanguageFromEnvironment()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const std::optional<std::string> value = engine::DataFolders::ProcessEnvironment(name);
        if (value && !value->empty())
        {
            return engine::Platform::LanguageFromLocale(*value);
        }
    }
    return engine::SystemLanguage::English;
}

// A file of the data folder itself: no folder part, nothing that climbs out of it.
bool IsPlainFileName(const std::string& filename)
{
    // The explicit length 3 keeps the NUL in the searched set; without it the view would end after
    // the backslash. "save0.json" passes, while "backup/save0.json" and "../save0.json" fail on
    // the slash.
    return !filename.empty() && filename != "." && filename != ".." &&
           filename.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

// Gives a future that is ready at once, so a caller handles a refused write just like a queued one
// that failed.
std::shared_future<FileWriteResult> Refused(std::string reason)
{
    engine::Log::Error(reason);
    std::promise<FileWriteResult> promise;
    FileWriteResult result;
    result.file = engine::FileStatus::Failure(reason);
    // The reason is moved here, at its last use; the log and the file's status above needed it
    // intact.
    result.backup = engine::FileStatus::Failure(std::move(reason));
    promise.set_value(std::move(result));
    return promise.get_future().share();
}

} // namespace

CurrentPlatform::CurrentPlatform(PlatformSettings settings)
    : _settings(std::move(settings)), _datapath(_settings.dataPath)
{
    _client = MakePreferredClient();
}

CurrentPlatform::~CurrentPlatform() = default;

CurrentPlatform& CurrentPlatform::Instance()
{
    if (!_instance)
    {
        PlatformSettings settings;
        settings.dataPath = DefaultDataPath();
        _instance = std::make_unique<CurrentPlatform>(std::move(settings));
    }
    return *_instance;
}

void CurrentPlatform::Install(PlatformSettings settings)
{
    // The old layer is destroyed before the new one is built, so its queued writes are on disk
    // before the new layer can touch the same folder. Assigning alone would build the new one
    // first.
    _instance.reset();
    _instance = std::make_unique<CurrentPlatform>(std::move(settings));
}

std::unique_ptr<PlatformClient> CurrentPlatform::PreferredClient()
{
    return Instance().MakePreferredClient();
}

std::unique_ptr<PlatformClient> CurrentPlatform::MakePreferredClient() const
{
    if (_settings.preferredClient)
    {
        // A factory may answer null to decline, and the standard client is used then.
        if (std::unique_ptr<PlatformClient> client = _settings.preferredClient(_datapath))
        {
            return client;
        }
    }
    return std::make_unique<DefaultPlatformClient>(_datapath);
}

void CurrentPlatform::Init()
{
    CurrentPlatform& platform = Instance();
    // Writes already queued finish before the client is started.
    platform.Flush();
    const std::shared_ptr<PlatformClient> client = platform.Client();
    try
    {
        client->Init();
    }
    catch (const std::exception& error)
    {
        // Only the standard client itself has nothing to fall back to; a client built on it
        // that fails to start is replaced like any other.
        const PlatformClient& failed = *client;
        // An exact type comparison: a dynamic_cast would also match clients derived from the
        // standard one, such as CloudMirroringClient, and rethrow instead of replacing them.
        if (typeid(failed) == typeid(DefaultPlatformClient))
        {
            throw;
        }
        auto fallback = std::make_shared<DefaultPlatformClient>(platform._datapath);
        // Started before it is put in place: if this throws too, the exception reaches the caller
        // and the client and the flag stay unchanged.
        fallback->Init();
        {
            std::lock_guard lock(platform._mutex);
            platform._client = std::move(fallback);
            platform._usingFallbackClient = true;
        }
        engine::Log::Error(error.what());
        engine::Log::Warning("Falling back to default client");
    }
}

bool CurrentPlatform::IsUsingFallbackClient()
{
    CurrentPlatform& platform = Instance();
    std::lock_guard lock(platform._mutex);
    return platform._usingFallbackClient;
}

std::shared_future<FileWriteResult> CurrentPlatform::WriteFile(const std::string& filename,
                                                               std::string contents)
{
    // The text is moved into the maker and out again without a copy, so this maker gives its text
    // only on its first call.
    return WriteFile(filename,
                     std::function<std::string()>([contents = std::move(contents)]() mutable
                                                  { return std::move(contents); }));
}

std::shared_future<FileWriteResult>
CurrentPlatform::WriteFile(const std::string& filename, std::function<std::string()> makeContents)
{
    CurrentPlatform& platform = Instance();
    if (!IsPlainFileName(filename))
    {
        return Refused("Refusing to write \"" + filename + "\": not a plain file name");
    }
    // Checked when the write is asked for, so a write queued before RefuseWritesTo still runs.
    if (platform.IsWriteRefused(filename))
    {
        return Refused("Refusing to write " + filename +
                       ": it holds an unreadable save that could not be moved aside");
    }
    std::shared_ptr<PlatformClient> client = platform.Client();
    // Worked out here rather than in the job, because BackupPathOf calls Instance(). While Install
    // or Shutdown destroys the old layer, the instance pointer is already null, and a job calling
    // it from the writer would create a second layer.
    std::string backupPath = BackupPathOf(filename);
    return platform._writer.Enqueue(
        [client = std::move(client), filename, makeContents = std::move(makeContents),
         backupPath = std::move(backupPath)]
        {
            FileWriteResult result;
            std::string contents;
            try
            {
                // Runs on the writer thread, so whatever the maker captured must still be valid
                // and safe to read there by then.
                contents = makeContents();
            }
            catch (const std::exception& error)
            {
                const std::string reason =
                    "Cannot make the text of " + filename + ": " + error.what();
                engine::Log::Error(reason);
                result.file = engine::FileStatus::Failure(reason);
                result.backup = engine::FileStatus::Failure(reason);
                return result;
            }
            result.file = client->WriteFile(filename, contents);
            if (!result.file)
            {
                engine::Log::Error("Failed to write to client preferred data " + result.file.error);
                // The backup stands for the file as it is on disk: a text the file could not
                // take would come back from there as if it had been saved.
                result.backup = engine::FileStatus::Failure(
                    "The backup of " + filename + " is not written, since the file itself was not");
                return result;
            }
            engine::Log::Info("Writing data backup: " + backupPath);
            // The backup gets a line end after the text. If this write fails, result.file still
            // reports success and just result.backup carries the error, so callers need to look at
            // both.
            result.backup = engine::Files::WriteAllTextAtomic(backupPath, contents + "\n");
            if (!result.backup)
            {
                engine::Log::Error("Failed to write data backup: " + result.backup.error);
            }
            return result;
        });
}

std::string CurrentPlatform::ReadFile(const std::string& filename)
{
    if (!IsPlainFileName(filename))
    {
        throw PlatformFileError("Cannot read \"" + filename + "\": not a plain file name");
    }
    CurrentPlatform& platform = Instance();
    // Waiting for the queue is what lets a read straight after WriteFile see the new text.
    platform._writer.Flush();
    engine::FileText text = platform.Client()->ReadFile(filename);
    if (!text)
    {
        throw PlatformFileError(text.error);
    }
    return std::move(*text.text);
}

bool CurrentPlatform::FileExists(const std::string& filename)
{
    if (!IsPlainFileName(filename))
    {
        // An unacceptable name looks the same as a missing file here, whereas ReadFile throws for
        // it.
        return false;
    }
    CurrentPlatform& platform = Instance();
    platform._writer.Flush();
    return platform.Client()->FileExists(filename);
}

engine::FileStatus CurrentPlatform::DeleteFile(const std::string& filename)
{
    if (!IsPlainFileName(filename))
    {
        return engine::FileStatus::Failure("Cannot delete \"" + filename +
                                           "\": not a plain file name");
    }
    CurrentPlatform& platform = Instance();
    platform._writer.Flush();
    const engine::FileStatus file = platform.Client()->DeleteFile(filename);
    // Attempted even when deleting the file failed, so one failure does not keep the other copy
    // alive. If both fail, the file's error is the one returned.
    const engine::FileStatus backup = engine::Files::Delete(BackupPathOf(filename));
    if (!file || !backup)
    {
        const std::string error = !file ? file.error : backup.error;
        engine::Log::Error("Failed to delete " + filename + ": " + error);
        return engine::FileStatus::Failure(error);
    }
    return engine::FileStatus::Success();
}

engine::FileText CurrentPlatform::ReadBackupFile(const std::string& filename)
{
    if (!IsPlainFileName(filename))
    {
        return {std::nullopt, "Cannot read \"" + filename + "\": not a plain file name"};
    }
    Instance()._writer.Flush();
    // Backups are plain files written through engine::Files, so they are read the same way, past
    // the client, with the client's size limit applied.
    return engine::Files::ReadAllText(BackupPathOf(filename), PlatformClient::MAX_FILE_BYTES);
}

CurrentPlatform::MovedAside CurrentPlatform::MoveAside(const std::string& filename)
{
    return Instance().MoveAsideImpl(filename, false);
}

CurrentPlatform::MovedAside CurrentPlatform::MoveBackupAside(const std::string& filename)
{
    return Instance().MoveAsideImpl(filename, true);
}

// Shared by MoveAside and MoveBackupAside. The main file is tested and renamed through the client,
// which owns its storage; the backup is handled directly in the backup folder.
CurrentPlatform::MovedAside CurrentPlatform::MoveAsideImpl(const std::string& filename,
                                                           bool isBackup)
{
    MovedAside moved;
    if (!IsPlainFileName(filename))
    {
        moved.status =
            engine::FileStatus::Failure("Cannot move \"" + filename + "\": not a plain file name");
        return moved;
    }
    // A write still queued could otherwise recreate the file right after it was moved away.
    _writer.Flush();
    const std::string stamp = engine::DateTime::UtcNow().Format("yyyyMMdd'T'HHmmss");
    const std::string folder =
        isBackup ? engine::Files::Combine(_datapath, BACKUP_FOLDER) : _datapath;
    const std::shared_ptr<PlatformClient> client = Client();
    std::string aside = filename + ".unreadable-" + stamp;
    // The stamp is only exact to the second, so a name already taken gets a number:
    // "save0.json.unreadable-<stamp>" first, then the same with "-2", then "-3".
    for (int suffix = 2; isBackup ? engine::Files::Exists(engine::Files::Combine(folder, aside))
                                  : client->FileExists(aside);
         ++suffix)
    {
        aside = filename + ".unreadable-" + stamp + "-" + std::to_string(suffix);
    }
    moved.status = isBackup ? engine::Files::Move(engine::Files::Combine(folder, filename),
                                                  engine::Files::Combine(folder, aside))
                            : client->MoveAside(filename, aside);
    if (moved.status)
    {
        // Filled in on success alone; after a failure asideName stays empty and the status holds
        // the error.
        moved.asideName = aside;
        engine::Log::Warning(
            std::string(isBackup ? "Kept the unreadable backup of " : "Kept the unreadable ") +
            filename + " as " + aside);
    }
    else
    {
        engine::Log::Error("Cannot move the unreadable " + filename +
                           " aside: " + moved.status.error);
    }
    return moved;
}

void CurrentPlatform::RefuseWritesTo(const std::string& filename)
{
    CurrentPlatform& platform = Instance();
    std::lock_guard lock(platform._mutex);
    // There is no way to lift a refusal within this layer; a layer put in place by Install starts
    // with an empty set.
    platform._refusedFiles.insert(filename);
}

bool CurrentPlatform::IsWriteRefused(const std::string& filename) const
{
    std::lock_guard lock(_mutex);
    return _refusedFiles.contains(filename);
}

std::string CurrentPlatform::GetUsername()
{
    try
    {
        return Instance().Client()->GetUserName();
    }
    catch (const std::exception&)
    {
        // A client that throws costs the caller nothing but the real name.
        engine::Log::Warning("Couldn't get username; falling back to default");
        return "#Unknown user";
    }
}

void CurrentPlatform::Authenticate(std::function<void(bool)> onSuccess)
{
    Instance().Client()->Authenticate(std::move(onSuccess));
}

void CurrentPlatform::ShowAchievements()
{
    Instance().Client()->ShowAchievementUi();
}

void CurrentPlatform::ReportAchievement(const std::string& id, bool forceReport)
{
    // Listeners report again whenever their condition holds (every parry); the profile keeps
    // each achievement once, and only a new one, or the settings' re-sync, reaches the client.
    bool isNew = true;
    if (SaveData* profile = Storage::Instance().ActiveSave.get())
    {
        // try_emplace leaves an existing entry alone and reports false. The first report of an id
        // stores 100, saves the profile and goes to the client; a second one does nothing unless
        // forced. With no active profile, isNew stays true and every report goes through.
        isNew = profile->AchievementProgress.try_emplace(id, ACHIEVED_PROGRESS).second;
        if (isNew)
        {
            profile->Save(false);
        }
    }
    if (isNew || forceReport)
    {
        Instance().Client()->ReportAchievement(id);
    }
}

void CurrentPlatform::OnInitialLoadComplete()
{
    Instance().Client()->OnInitialLoadComplete();
}

int CurrentPlatform::RemoveStaleTempFiles()
{
    CurrentPlatform& platform = Instance();
    // Without this, the temporary file of a write still in progress could be taken for a stale
    // one.
    platform._writer.Flush();
    int removed = 0;
    for (const std::string& folder :
         {platform._datapath, engine::Files::Combine(platform._datapath, BACKUP_FOLDER)})
    {
        if (const int count = engine::Files::RemoveStaleTempFiles(folder); count > 0)
        {
            engine::Log::Info("Removed " + std::to_string(count) +
                              " temporary files of interrupted writes in " + folder);
            removed += count;
        }
    }
    return removed;
}

void CurrentPlatform::Flush()
{
    Instance()._writer.Flush();
}

void CurrentPlatform::Shutdown()
{
    // A later call that needs the layer builds a new one from DefaultDataPath, not from the
    // settings once given to Install.
    _instance.reset();
}

engine::SystemLanguage CurrentPlatform::GetSystemLanguage()
{
    const CurrentPlatform& platform = Instance();
    // The configured source wins; the locale variables are read when it is empty.
    return platform._settings.systemLanguage ? platform._settings.systemLanguage()
                                             : LanguageFromEnvironment();
}

std::string CurrentPlatform::DataPath()
{
    return Instance()._datapath;
}

std::string CurrentPlatform::BackupPathOf(const std::string& filename)
{
    return engine::Files::Combine(engine::Files::Combine(Instance()._datapath, BACKUP_FOLDER),
                                  filename);
}

// Copies the pointer under the lock and lets the caller use it outside, so a slow client call does
// not block others, and a client replaced by Init lives until its last user is done.
std::shared_ptr<PlatformClient> CurrentPlatform::Client() const
{
    std::lock_guard lock(_mutex);
    return _client;
}

} // namespace game
