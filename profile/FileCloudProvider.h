#pragma once

#include "profile/CloudProvider.h"

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>

namespace game
{

// The desktop's cloud store: one file per known key in a folder, which a sync tool may share
// between machines. Each write replaces its file atomically, so another machine's sync tool
// never sees half a file. Unknown keys are refused; a file larger than MAX_VALUE_BYTES or
// unreadable reads as no value. Safe from any thread.
class FileCloudProvider : public CloudProvider
{
public:
    static constexpr std::size_t MAX_VALUE_BYTES = 16 * 1024 * 1024;

    explicit FileCloudProvider(std::string folder);

    std::optional<std::string> GetString(const std::string& key) override;
    void SetString(const std::string& key, const std::string& value) override;
    void RemoveKey(const std::string& key) override;
    // Ready as soon as its folder exists: the ready callback runs before Init returns.
    void Init() override;

    // The file that holds a known key, or none for any other key.
    static std::optional<std::string> FileNameOf(const std::string& key);
    const std::string& Folder() const { return _folder; }

private:
    std::optional<std::string> PathOf(const std::string& key) const;

    std::string _folder;
    std::mutex _mutex;
};

} // namespace game
