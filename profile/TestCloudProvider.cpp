/*
 * Keeps a key-value store in local files behind the cloud provider interface. Init opens it to
 * writes and starts a routine that later reports readiness to CloudManager. Reads and writes share
 * one key check, while reads work even before Init.
 */
#include "profile/TestCloudProvider.h"

#include "core/CoroutineHandler.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "profile/CloudManager.h"
#include "profile/CurrentPlatform.h"

#include <algorithm>

namespace game
{
namespace
{

engine::Routine ReportReady()
{
    co_await engine::WaitRealSeconds(TestCloudProvider::READY_SECONDS);
    CloudManager::CloudServicesOnKeyValueStoreDidInitialiseEvent(true);
}

} // namespace

bool TestCloudProvider::IsAcceptedKey(const std::string& key)
{
    // The empty test is needed because all_of is true for an empty range. A key such as "a/b" or
    // "a.b" fails at its third-party character, the slash or dot, so it cannot name another
    // folder.
    return !key.empty() && std::all_of(key.begin(), key.end(),
                                       [](char c)
                                       {
                                           return (c >= 'A' && c <= 'Z') ||
                                                  (c >= 'a' && c <= 'z') ||
                                                  (c >= '0' && c <= '9') || c == '_' || c == '-';
                                       });
}

std::optional<std::string> TestCloudProvider::GetString(const std::string& key)
{
    // Answered before the key check and the file lookup, so no stored file can override this
    // value.
    if (key == CloudManager::KEY_DEVICE_ID)
    {
        return TEST_DEVICE_ID;
    }
    if (!IsAcceptedKey(key))
    {
        engine::Log::Warning("The test cloud store refuses the key \"" + key + "\"");
        return std::nullopt;
    }
    const std::string file = FILE_PREFIX + key;
    if (!CurrentPlatform::FileExists(file))
    {
        return std::nullopt;
    }
    // An existing file can still fail to read; the caller then gets the same empty result as for a
    // missing key.
    try
    {
        return CurrentPlatform::ReadFile(file);
    }
    catch (const PlatformFileError& error)
    {
        engine::Log::Error(std::string("The test cloud file cannot be read: ") + error.what());
        return std::nullopt;
    }
}

void TestCloudProvider::SetString(const std::string& key, const std::string& value)
{
    if (!_isInitialised)
    {
        return;
    }
    if (!IsAcceptedKey(key))
    {
        engine::Log::Warning("The test cloud store refuses the key \"" + key + "\"");
        return;
    }
    CurrentPlatform::WriteFile(FILE_PREFIX + key, value);
}

void TestCloudProvider::Init()
{
    // Set before the routine starts, so writes are already taken during its wait.
    _isInitialised = true;
    CoroutineHandler::Instance().StartRoutine(ReportReady());
}

} // namespace game
