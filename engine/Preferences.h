#pragma once

#include "engine/Files.h"

#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace engine
{

// The device's key-value store (layout choices such as "top-margin" and "isLandscape" that
// belong to this machine, not to the player's profile). Each key holds a text, a whole number
// or a float; asking for a key as another kind, or for a missing key, gives the default. Every
// change is written at once to "preferences.json" in the config folder, atomically, and the
// result of that write is returned. Safe to use from any thread.
class Preferences
{
public:
    static constexpr const char* FILE_NAME = "preferences.json";
    // A handful of keys; a file larger than this is not read.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{1} << 20;

    // Reads the store from the folder. A missing file is an empty store; a file that cannot
    // be read as a JSON object (or nests deeper than the JSON depth limit) is logged as an error,
    // moved aside as "preferences.json.corrupt-<timestamp>" (never overwritten) and the store
    // starts empty. A file that is there but cannot be read at all (no permission, not a regular
    // file) is never written over: the store starts empty and keeps its changes in memory, each Set
    // reporting the refused write. Values of other kinds (true, false, lists) are kept as read and
    // written back unchanged.
    explicit Preferences(std::string configFolder);

    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;

    FileStatus SetString(const std::string& key, const std::string& value);
    FileStatus SetInt(const std::string& key, int value);
    FileStatus SetFloat(const std::string& key, float value);
    // A missing key is fine.
    FileStatus DeleteKey(const std::string& key);
    FileStatus DeleteAll();

    const std::string& FilePath() const { return _filePath; }
    // Whether the file was there and could not be read, so that nothing is written to it.
    bool IsFileUnreadable() const { return _isFileUnreadable; }

private:
    using Value = std::variant<std::string, int, float>;

    void Load();
    void MoveAside(const std::string& reason);
    FileStatus Set(const std::string& key, Value value);
    // Writes the current values; the caller holds the lock.
    FileStatus Save();

    std::string _filePath;
    mutable std::mutex _mutex;
    std::map<std::string, Value> _values;
    // The values of other kinds, as JSON text.
    std::map<std::string, std::string> _keptAsRead;
    bool _isFileUnreadable = false;
};

} // namespace engine
