/*
 * Keeps cloud values as files, one for each key that FileNameOf knows. Reads, writes and removals
 * first turn the key into a path with PathOf, stop there if the key is unknown, and only then take
 * the mutex for the file work. Init makes the folder and reports the outcome to CloudManager.
 * Failures are logged here, since the interface gives callers no status.
 */
#include "profile/FileCloudProvider.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "profile/CloudManager.h"

#include <filesystem>
#include <system_error>

namespace game
{

FileCloudProvider::FileCloudProvider(std::string folder) : _folder(std::move(folder)) {}

// The names are fixed literals, so a key's text never becomes part of a path. A new key needs a
// case here, or reads give no value and writes are dropped with a warning.
std::optional<std::string> FileCloudProvider::FileNameOf(const std::string& key)
{
    if (key == CloudManager::KEY_SAVE)
    {
        return "save.json";
    }
    if (key == CloudManager::KEY_CURRENT_RUN)
    {
        return "currentRun.json";
    }
    if (key == CloudManager::KEY_RUN_HISTORY)
    {
        return "runHistory.json";
    }
    if (key == CloudManager::KEY_DEVICE_ID)
    {
        return "deviceId.txt";
    }
    if (key == CloudManager::KEY_TEST)
    {
        return "test.txt";
    }
    return std::nullopt;
}

// Needs no lock, because _folder does not change after construction.
std::optional<std::string> FileCloudProvider::PathOf(const std::string& key) const
{
    const std::optional<std::string> name = FileNameOf(key);
    if (!name)
    {
        engine::Log::Warning("The cloud folder keeps no key \"" + key + "\"");
        return std::nullopt;
    }
    return engine::Files::Combine(_folder, *name);
}

std::optional<std::string> FileCloudProvider::GetString(const std::string& key)
{
    const std::optional<std::string> path = PathOf(key);
    if (!path)
    {
        return std::nullopt;
    }
    std::lock_guard lock(_mutex);
    // A key that was never stored is normal and gives no value silently; the failures below are
    // logged as errors.
    if (!engine::Files::Exists(*path))
    {
        return std::nullopt;
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(std::filesystem::u8path(*path), error);
    // A file of exactly 16,777,216 bytes still passes; one byte more is refused before its text is
    // loaded.
    if (error || size > MAX_VALUE_BYTES)
    {
        engine::Log::Error("The cloud file " + *path + " is unreadable or larger than " +
                           std::to_string(MAX_VALUE_BYTES) + " bytes; it is ignored");
        return std::nullopt;
    }
    // The limit is passed again because another program may have changed the file since its size
    // was taken.
    engine::FileText text = engine::Files::ReadAllText(*path, MAX_VALUE_BYTES);
    if (!text)
    {
        engine::Log::Error("The cloud file " + *path + " cannot be read: " + text.error);
        return std::nullopt;
    }
    return std::move(text.text);
}

void FileCloudProvider::SetString(const std::string& key, const std::string& value)
{
    const std::optional<std::string> path = PathOf(key);
    if (!path)
    {
        return;
    }
    std::lock_guard lock(_mutex);
    // Repeated on each write, so values can still be stored if the folder was removed after Init.
    engine::Files::CreateDirectories(_folder);
    const engine::FileStatus status = engine::Files::WriteAllTextAtomic(*path, value);
    if (!status)
    {
        engine::Log::Error("The cloud file " + *path + " cannot be written: " + status.error);
    }
}

void FileCloudProvider::RemoveKey(const std::string& key)
{
    const std::optional<std::string> path = PathOf(key);
    if (!path)
    {
        return;
    }
    std::lock_guard lock(_mutex);
    if (engine::Files::Exists(*path))
    {
        const engine::FileStatus status = engine::Files::Delete(*path);
        if (!status)
        {
            engine::Log::Error("The cloud file " + *path + " cannot be removed: " + status.error);
        }
    }
}

void FileCloudProvider::Init()
{
    engine::FileStatus status;
    {
        // This scope releases the mutex before CloudManager is told. The mutex is not recursive,
        // so a handler that called GetString or SetString on this thread would otherwise block on
        // it.
        std::lock_guard lock(_mutex);
        status = engine::Files::CreateDirectories(_folder);
    }
    if (!status)
    {
        engine::Log::Error("The cloud folder " + _folder + " cannot be made: " + status.error);
    }
    CloudManager::CloudServicesOnKeyValueStoreDidInitialiseEvent(static_cast<bool>(status));
}

} // namespace game
