#pragma once

#include "engine/Log.h"
#include "engine/Platform.h"
#include "profile/DefaultPlatformClient.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace game::testing
{

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder
{
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return _path; }
    std::string operator/(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

std::optional<std::string> ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& contents);
// The names of the files in a folder (not in its sub-folders).
std::vector<std::string> FileNamesIn(const std::filesystem::path& folder);

// What the test's platform client is asked, and how it should misbehave.
struct ClientScript
{
    std::mutex mutex;
    // Every file written, in the order the writes were performed.
    std::vector<std::string> writes;
    std::atomic<bool> failWrites{false};
    std::atomic<bool> failInit{false};
    std::atomic<bool> failUserName{false};
    std::atomic<bool> failMoveAside{false};
    // Runs inside each write, on the writer thread, before the file is written.
    std::function<void(const std::string& filename)> duringWrite;

    std::vector<std::string> Writes()
    {
        std::lock_guard lock(mutex);
        return writes;
    }
    int WritesOf(const std::string& filename);
};

// The standard client, with the script's failures and a record of its writes.
class ScriptedClient : public DefaultPlatformClient
{
public:
    ScriptedClient(std::string dataPath, std::shared_ptr<ClientScript> script);

    void Init() override;
    engine::FileStatus WriteFile(const std::string& filename, const std::string& contents) override;
    std::string GetUserName() override;
    engine::FileStatus MoveAside(const std::string& filename,
                                 const std::string& asideName) override;
    std::string FallbackErrorMessage() override { return "the scripted client failed"; }

private:
    std::shared_ptr<ClientScript> _script;
};

// Every log line a test produced.
class LogCapture
{
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    bool Contains(engine::LogLevel level, const std::string& part) const;
    std::vector<std::string> Lines() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<engine::LogLevel, std::string>> _lines;
    engine::EventToken _token;
};

// Each test gets a platform layer over a folder of its own with the scripted client, a system
// language it chooses, an empty profile store and no run save hooks.
class ProfileFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Installs the platform layer again, as a restart of the game would.
    void Restart();
    // An empty data folder, a new platform layer and an empty profile store, for a test that
    // walks through cases of its own.
    void StartOver();
    std::string PathOf(const std::string& filename) const { return _folder / filename; }
    std::string BackupOf(const std::string& filename) const;

    TempFolder _folder;
    std::shared_ptr<ClientScript> _script = std::make_shared<ClientScript>();
    engine::SystemLanguage _language = engine::SystemLanguage::English;
    std::unique_ptr<LogCapture> _log;
};

} // namespace game::testing
