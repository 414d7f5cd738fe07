#pragma once

#include "engine/Log.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game::testing
{

// Collects what the log says while it lives, with the console quiet.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }
    const std::vector<std::string>& Errors() const { return _errors; }
    bool Contains(const std::string& text) const;

private:
    engine::EventToken _token;
    engine::LogLevel _oldFilter;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
};

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    // Writes a file at a path relative to the folder, making its folders.
    std::string Write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path _path;
};

} // namespace game::testing
