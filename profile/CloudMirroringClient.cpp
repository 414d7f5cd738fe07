/*
 * Writes and deletes files through the standard client and repeats the change in the cloud store
 * for the three files it mirrors. A write made while mirroring is off leaves its file name in a
 * locked set, which MirrorUnmirrored later empties by reading those files again and copying their
 * current text.
 */
#include "profile/CloudMirroringClient.h"

#include "engine/Log.h"
#include "profile/CloudManager.h"
#include "profile/CurrentPlatform.h"

#include <exception>
#include <utility>

namespace game
{
namespace
{

constexpr const char* PROFILE_FILE = "save0.json";
constexpr const char* RUN_FILE = "current_run.json";
constexpr const char* HISTORY_FILE = "runs.json";

// The cloud's copy of one of the files it keeps; nothing for any other file.
void MirrorFile(const std::string& filename, const std::string& contents)
{
    if (filename == PROFILE_FILE)
    {
        CloudManager::WriteSave(contents);
    }
    else if (filename == RUN_FILE)
    {
        CloudManager::WriteCurrentRun(contents);
    }
    else if (filename == HISTORY_FILE)
    {
        CloudManager::WriteRuns(contents);
    }
}

} // namespace

engine::FileStatus CloudMirroringClient::WriteFile(const std::string& filename,
                                                   const std::string& contents)
{
    // The disk comes first: a text that failed to reach the file is not sent to the store either.
    engine::FileStatus status = DefaultPlatformClient::WriteFile(filename, contents);
    if (!status)
    {
        return status;
    }
    const bool isMirrored =
        filename == PROFILE_FILE || filename == RUN_FILE || filename == HISTORY_FILE;
    if (!CloudManager::IsMirroring())
    {
        if (isMirrored)
        {
            // Names are added on the background writer and taken on another thread, hence the
            // lock.
            std::lock_guard lock(_unmirroredMutex);
            _unmirrored.insert(filename);
        }
        return status;
    }
    MirrorFile(filename, contents);
    return status;
}

std::set<std::string> CloudMirroringClient::TakeUnmirrored()
{
    std::lock_guard lock(_unmirroredMutex);
    return std::exchange(_unmirrored, {});
}

void CloudMirroringClient::MirrorUnmirrored()
{
    // Queued writes add their names to the set as they run, so they must finish before the set is
    // taken.
    CurrentPlatform::Flush();
    for (const std::string& filename : TakeUnmirrored())
    {
        std::string contents;
        try
        {
            contents = CurrentPlatform::ReadFile(filename);
        }
        catch (const std::exception& error)
        {
            engine::Log::Error("Cannot mirror " + filename + " into the cloud: " + error.what());
            // The name has already left the set, so a file that cannot be read, such as one
            // deleted since, is skipped until it is written again.
            continue;
        }
        MirrorFile(filename, contents);
    }
}

engine::FileStatus CloudMirroringClient::DeleteFile(const std::string& filename)
{
    engine::FileStatus status = DefaultPlatformClient::DeleteFile(filename);
    // Only the run's deletion is passed on; the store's profile and history stay until
    // CloudManager::DeleteMirroredData.
    if (status && filename == RUN_FILE && CloudManager::IsMirroring())
    {
        CloudManager::DeleteCurrentRun();
    }
    return status;
}

} // namespace game
