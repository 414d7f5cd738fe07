#pragma once

#include <optional>
#include <string>

namespace game
{

// A cloud key-value store of texts. The base store keeps nothing and is never ready. A store
// must accept calls from the background file writer as well as from the main thread.
class CloudProvider
{
public:
    virtual ~CloudProvider() = default;
    virtual std::optional<std::string> GetString(const std::string& /*key*/)
    {
        return std::nullopt;
    }
    virtual void SetString(const std::string& /*key*/, const std::string& /*value*/) {}
    virtual void RemoveKey(const std::string& /*key*/) {}
    // Pushes local changes and fetches remote ones.
    virtual void Synchronize() {}
    // Starts the store; once it is ready it calls
    // CloudManager::CloudServicesOnKeyValueStoreDidInitialiseEvent.
    virtual void Init() {}
    virtual void Cleanup() {}
};

} // namespace game
