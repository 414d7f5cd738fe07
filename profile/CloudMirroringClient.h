#pragma once

#include "profile/DefaultPlatformClient.h"

#include <mutex>
#include <set>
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

    // The mirrored files written while mirroring was off (at start, before the cloud decision),
    // each named once; the list is emptied. Call it after CurrentPlatform::Flush.
    static std::set<std::string> TakeUnmirrored();
    // Copies those files, as they are now, into the cloud store, and empties the list: for
    // start-up once the cloud decision is made, so that the profile's upgrade or a restore from
    // a backup reaches the store too.
    static void MirrorUnmirrored();

private:
    static inline std::mutex _unmirroredMutex;
    static inline std::set<std::string> _unmirrored;
};

} // namespace game
