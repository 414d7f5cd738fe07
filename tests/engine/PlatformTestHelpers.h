/*
 * Shared helpers for tests that touch the disk or the log. The temporary folder and the log
 * capture do their work in constructor and destructor, so a test that returns early through a
 * failed ASSERT still cleans up. The free functions write, read and list files, and read the size
 * of a picture from its header bytes without decoding it. Reading a missing file or a picture of
 * another format gives an empty optional rather than an exception, so a test can compare the
 * result directly.
 */
#pragma once

#include "engine/Log.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace enginetest
{

// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes (permissions are restored first, so read-only test folders go too).
class TempFolder
{
public:
    TempFolder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ninecell-test-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, which is why it gets the writable
        // buffer, and creates the folder under that unique name. The string holds the real path
        // only after this call.
        if (mkdtemp(pattern.data()) == nullptr)
        {
            throw std::runtime_error("Cannot create a temporary folder");
        }
        _path = pattern;
    }
    // Two copies would both delete the same folder, and the first to go would take it from the
    // other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder()
    {
        std::error_code ignored;
        // A destructor must not throw, so each step reports to the ignored error code. A folder
        // gets its permissions back before the increment that descends into it; otherwise one
        // without read permission could not be listed. An error in the increment turns the
        // iterator into the end one and finishes the loop.
        for (auto it = std::filesystem::recursive_directory_iterator(_path, ignored);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
        {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        // Deleting an entry needs write permission on the folder that holds it, so this has to
        // follow the permission changes.
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }
    std::string operator/(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

inline void WriteFile(const std::string& path, const std::string& contents)
{
    // Creates missing parent folders first, because an output stream creates a file but never a
    // folder. Binary mode keeps the bytes as given.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
}

inline std::optional<std::string> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        // No value means the file could not be opened. An empty file gives an empty string
        // instead, so the two can be told apart.
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names in a folder, for checking that no temporary file was left behind.
inline std::set<std::string> FolderNames(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// The width and height in a PNG file's header, or none when the file is not a PNG.
inline std::optional<std::pair<std::uint32_t, std::uint32_t>> PngSize(const std::string& path)
{
    const std::optional<std::string> bytes = ReadFile(path);
    static const std::string SIGNATURE = "\x89PNG\r\n\x1a\n";
    // The size is checked first, because compare throws when its start lies past the end. The 24
    // bytes are 8 of signature, 4 of chunk length, 4 of chunk type ("IHDR", at 12), 4 of width and
    // 4 of height.
    if (!bytes || bytes->size() < 24 || bytes->compare(0, 8, SIGNATURE) != 0 ||
        bytes->compare(12, 4, "IHDR") != 0)
    {
        return std::nullopt;
    }
    // Reads four bytes with the highest first, as PNG stores numbers: 00 00 01 00 gives 256. The
    // step through unsigned char matters where char is signed, since a byte like 0x89 would
    // otherwise widen to 0xFFFFFF89 and spoil the higher bits.
    const auto word = [&](std::size_t at)
    {
        return (static_cast<std::uint32_t>(static_cast<unsigned char>((*bytes)[at])) << 24) |
               (static_cast<std::uint32_t>(static_cast<unsigned char>((*bytes)[at + 1])) << 16) |
               (static_cast<std::uint32_t>(static_cast<unsigned char>((*bytes)[at + 2])) << 8) |
               static_cast<std::uint32_t>(static_cast<unsigned char>((*bytes)[at + 3]));
    };
    return std::make_pair(word(16), word(20));
}

// Collects what is logged while it lives, and keeps the console quiet.
class LogCapture
{
public:
    LogCapture()
    {
        engine::Log::SetConsoleEnabled(false);
        // The handler holds this object's address, which is why copying is deleted and why the
        // destructor unsubscribes before _lines is destroyed.
        _token = engine::Log::Received().Subscribe(
            [this](engine::LogLevel level, const std::string& line)
            { _lines.emplace_back(level, line); });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture()
    {
        engine::Log::Received().Unsubscribe(_token);
        engine::Log::SetConsoleEnabled(true);
    }

    // Counts lines of exactly this level; a more severe line is not included.
    int Count(engine::LogLevel level) const
    {
        int count = 0;
        for (const auto& [lineLevel, line] : _lines)
        {
            count += lineLevel == level ? 1 : 0;
        }
        return count;
    }

    // Whether some line of the level contains the text.
    bool Contains(engine::LogLevel level, const std::string& text) const
    {
        for (const auto& [lineLevel, line] : _lines)
        {
            if (lineLevel == level && line.find(text) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }

private:
    engine::EventToken _token;
    std::vector<std::pair<engine::LogLevel, std::string>> _lines;
};

} // namespace enginetest
