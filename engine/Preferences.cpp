#include "engine/Preferences.h"

#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/json/JsonText.h"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine
{
namespace
{

bool IsInt(const nlohmann::json& value)
{
    if (value.is_number_unsigned())
    {
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    return value.is_number_integer() &&
           value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
           value.get<std::int64_t>() <= std::numeric_limits<int>::max();
}

// The double that prints as the float's shortest exact form, so that 0.1f is written as 0.1
// rather than as 0.10000000149011612, and still reads back as the same float.
double ShortestDouble(float value)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(std::begin(buffer), std::end(buffer), value);
    if (error != std::errc())
    {
        return value;
    }
    double result = value;
    std::from_chars(std::begin(buffer), end, result);
    return result;
}

struct ToJson
{
    nlohmann::json operator()(const std::string& text) const { return text; }
    nlohmann::json operator()(int number) const { return number; }
    nlohmann::json operator()(float number) const { return ShortestDouble(number); }
};

} // namespace

Preferences::Preferences(std::string configFolder)
    : _filePath(Files::Combine(configFolder, FILE_NAME))
{
    Load();
}

bool Preferences::HasKey(const std::string& key) const
{
    std::lock_guard lock(_mutex);
    return _values.contains(key) || _keptAsRead.contains(key);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const
{
    std::lock_guard lock(_mutex);
    const auto found = _values.find(key);
    if (found == _values.end() || !std::holds_alternative<std::string>(found->second))
    {
        return defaultValue;
    }
    return std::get<std::string>(found->second);
}

int Preferences::GetInt(const std::string& key, int defaultValue) const
{
    std::lock_guard lock(_mutex);
    const auto found = _values.find(key);
    if (found == _values.end() || !std::holds_alternative<int>(found->second))
    {
        return defaultValue;
    }
    return std::get<int>(found->second);
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const
{
    std::lock_guard lock(_mutex);
    const auto found = _values.find(key);
    if (found == _values.end() || !std::holds_alternative<float>(found->second))
    {
        return defaultValue;
    }
    return std::get<float>(found->second);
}

FileStatus Preferences::SetString(const std::string& key, const std::string& value)
{
    return Set(key, value);
}

FileStatus Preferences::SetInt(const std::string& key, int value)
{
    return Set(key, value);
}

FileStatus Preferences::SetFloat(const std::string& key, float value)
{
    return Set(key, value);
}

FileStatus Preferences::DeleteKey(const std::string& key)
{
    std::lock_guard lock(_mutex);
    if (_values.erase(key) + _keptAsRead.erase(key) == 0)
    {
        return FileStatus::Success();
    }
    return Save();
}

FileStatus Preferences::DeleteAll()
{
    std::lock_guard lock(_mutex);
    _values.clear();
    _keptAsRead.clear();
    return Save();
}

void Preferences::Load()
{
    if (!Files::Exists(_filePath))
    {
        return;
    }
    const FileText file = Files::ReadAllText(_filePath, MAX_FILE_BYTES);
    if (!file)
    {
        // An unreadable file is left where it is and never written over: it most likely holds
        // the player's settings (the service address, the links), which a write of this empty
        // store would lose.
        _isFileUnreadable = true;
        Log::Error("Cannot read the preferences: " + file.error +
                   "; they stay as they are and changes are not saved");
        return;
    }
    nlohmann::json document;
    try
    {
        // Kept values are printed back on every write, which the JSON library does
        // recursively: a file nested thousands of levels deep would overflow the stack there.
        document = ParseJson(*file.text);
    }
    catch (const JsonMappingError& e)
    {
        MoveAside(e.what());
        return;
    }
    if (!document.is_object())
    {
        MoveAside("it does not hold a JSON object");
        return;
    }
    for (const auto& [key, value] : document.items())
    {
        if (value.is_string())
        {
            _values[key] = value.get<std::string>();
        }
        else if (value.is_number_float())
        {
            _values[key] = value.get<float>();
        }
        else if (IsInt(value))
        {
            _values[key] = value.get<int>();
        }
        else
        {
            // Not one of the kinds asked for, but the player's: written back as it was.
            _keptAsRead[key] = value.dump();
        }
    }
}

void Preferences::MoveAside(const std::string& reason)
{
    const std::string stamp = DateTime::UtcNow().Format("yyyyMMdd'T'HHmmss");
    std::string aside = _filePath + ".corrupt-" + stamp;
    for (int suffix = 2; Files::Exists(aside); ++suffix)
    {
        aside = _filePath + ".corrupt-" + stamp + "-" + std::to_string(suffix);
    }
    const FileStatus moved = Files::Move(_filePath, aside);
    if (moved)
    {
        Log::Error("The preferences in " + _filePath + " are corrupt (" + reason +
                   "); moved them to " + aside + " and starting with none");
    }
    else
    {
        Log::Error("The preferences in " + _filePath + " are corrupt (" + reason +
                   ") and could not be moved aside (" + moved.error + "); starting with none");
    }
}

FileStatus Preferences::Set(const std::string& key, Value value)
{
    std::lock_guard lock(_mutex);
    _keptAsRead.erase(key);
    _values[key] = std::move(value);
    return Save();
}

FileStatus Preferences::Save()
{
    if (_isFileUnreadable)
    {
        return FileStatus::Failure("The preferences in " + _filePath +
                                   " could not be read, so they are not written over");
    }
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, text] : _keptAsRead)
    {
        document[key] = nlohmann::json::parse(text);
    }
    for (const auto& [key, value] : _values)
    {
        document[key] = std::visit(ToJson{}, value);
    }
    FileStatus status = Files::WriteAllTextAtomic(_filePath, document.dump(4) + "\n");
    if (!status)
    {
        Log::Error("Cannot save the preferences: " + status.error);
    }
    return status;
}

} // namespace engine
