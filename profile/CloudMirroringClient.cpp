#include "profile/CloudMirroringClient.h"

#include "profile/CloudManager.h"

namespace game
{
namespace
{

constexpr const char* PROFILE_FILE = "save0.json";
constexpr const char* RUN_FILE = "current_run.json";
constexpr const char* HISTORY_FILE = "runs.json";

} // namespace

engine::FileStatus CloudMirroringClient::WriteFile(const std::string& filename,
                                                   const std::string& contents)
{
    engine::FileStatus status = DefaultPlatformClient::WriteFile(filename, contents);
    if (!status || !CloudManager::IsMirroring())
    {
        return status;
    }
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
    return status;
}

engine::FileStatus CloudMirroringClient::DeleteFile(const std::string& filename)
{
    engine::FileStatus status = DefaultPlatformClient::DeleteFile(filename);
    if (status && filename == RUN_FILE && CloudManager::IsMirroring())
    {
        CloudManager::DeleteCurrentRun();
    }
    return status;
}

} // namespace game
