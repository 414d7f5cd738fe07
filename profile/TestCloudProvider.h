#pragma once

#include "profile/CloudProvider.h"

#include <atomic>
#include <optional>
#include <string>

namespace game
{

// A stand-in cloud store for developers: each key is a file "cloud_<key>" in the data folder,
// reached through the platform's file layer. It reports itself ready a second after Init and
// takes writes from Init on. A key becomes part of a file name, so only keys of letters,
// digits, '_' and '-' are kept; any other key reads as no value and writes nothing.
class TestCloudProvider final : public CloudProvider
{
public:
    static constexpr const char* FILE_PREFIX = "cloud_";
    static constexpr const char* TEST_DEVICE_ID = "MockDataTestDevice, TestOS 4.0";
    static constexpr double READY_SECONDS = 1.0;

    static bool IsAcceptedKey(const std::string& key);

    std::optional<std::string> GetString(const std::string& key) override;
    void SetString(const std::string& key, const std::string& value) override;
    void Init() override;

private:
    std::atomic<bool> _isInitialised{false};
};

} // namespace game
