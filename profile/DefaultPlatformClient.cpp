/*
 * Maps the platform interface onto engine::Files: each file method turns its plain name into a
 * path with PathOf and hands the result back to the caller. Signing in, the achievement view and
 * the initial-load hook do nothing here. The data folder is fixed at construction, so one client
 * works on the same folder for its whole life.
 */
#include "profile/DefaultPlatformClient.h"

#include "engine/Log.h"
#include "profile/PlayerName.h"

#include <utility>

namespace game
{

DefaultPlatformClient::DefaultPlatformClient(std::string dataPath) : DATA_PATH(std::move(dataPath))
{
}

void DefaultPlatformClient::Init()
{
    engine::Log::Info("Dummy client - init");
}

engine::FileStatus DefaultPlatformClient::WriteFile(const std::string& filename,
                                                    const std::string& contents)
{
    engine::FileStatus status =
        engine::Files::WriteAllTextAtomic(PathOf(filename), contents + "\n");
    // Logging does not use up the failure: the same status still goes back, so the caller can
    // react to it.
    if (!status)
    {
        engine::Log::Warning("failed to save");
        engine::Log::Warning(status.error);
    }
    return status;
}

engine::FileText DefaultPlatformClient::ReadFile(const std::string& filename)
{
    // The limit comes from PlatformClient: 8 << 20 is 8,388,608 bytes.
    return engine::Files::ReadAllText(PathOf(filename), MAX_FILE_BYTES);
}

bool DefaultPlatformClient::FileExists(const std::string& filename)
{
    return engine::Files::Exists(PathOf(filename));
}

engine::FileStatus DefaultPlatformClient::DeleteFile(const std::string& filename)
{
    return engine::Files::Delete(PathOf(filename));
}

engine::FileStatus DefaultPlatformClient::MoveAside(const std::string& filename,
                                                    const std::string& asideName)
{
    return engine::Files::Move(PathOf(filename), PathOf(asideName));
}

void DefaultPlatformClient::ReportAchievement(const std::string& id)
{
    engine::Log::Info("Achievement unlocked: " + id);
}

std::string DefaultPlatformClient::GetUserName()
{
    // PlayerName::IsUnset answers true for this name, so it counts as no name chosen.
    return std::string(PlayerName::PLATFORM_DEFAULT);
}

std::string DefaultPlatformClient::FallbackErrorMessage()
{
    return {};
}

// The callback is dropped without being run, so no step may wait for it.
void DefaultPlatformClient::Authenticate(std::function<void(bool)> /*onSuccess*/) {}

void DefaultPlatformClient::ShowAchievementUi() {}

void DefaultPlatformClient::OnInitialLoadComplete() {}

std::string DefaultPlatformClient::PathOf(const std::string& filename) const
{
    return engine::Files::Combine(DATA_PATH, filename);
}

} // namespace game
