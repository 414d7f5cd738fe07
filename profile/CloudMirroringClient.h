#pragma once

#include "profile/DefaultPlatformClient.h"

#include <string>

namespace game
{

// The desktop client with cloud sync: plain files as the standard client keeps them, and while
// mirroring is on (CloudManager::SetMirroring) the profile, the run save and the run history
// copied into the cloud store after each write. Runs on the background writer.
class CloudMirroringClient : public DefaultPlatformClient
{
public:
    using DefaultPlatformClient::DefaultPlatformClient;

    engine::FileStatus WriteFile(const std::string& filename, const std::string& contents) override;
    engine::FileStatus DeleteFile(const std::string& filename) override;
};

} // namespace game
