#include "tests/assets/AssetTestSupport.h"

#include "engine/Guid.h"

#include <fstream>

namespace game::testing
{

LogCapture::LogCapture() : _oldFilter(engine::Log::Filter())
{
    engine::Log::SetFilter(engine::LogLevel::Info);
    engine::Log::SetConsoleEnabled(false);
    _token = engine::Log::Received().Subscribe(
        [this](engine::LogLevel level, const std::string& line)
        {
            _lines.push_back(line);
            if (level == engine::LogLevel::Error)
            {
                _errors.push_back(line);
            }
        });
}

LogCapture::~LogCapture()
{
    engine::Log::Received().Unsubscribe(_token);
    engine::Log::SetConsoleEnabled(true);
    engine::Log::SetFilter(_oldFilter);
}

bool LogCapture::Contains(const std::string& text) const
{
    for (const std::string& line : _lines)
    {
        if (line.find(text) != std::string::npos)
        {
            return true;
        }
    }
    return false;
}

TemporaryFolder::TemporaryFolder()
    : _path(std::filesystem::temp_directory_path() / ("ninecell-assets-" + engine::NewGuid()))
{
    std::filesystem::create_directories(_path);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TemporaryFolder::Write(const std::string& relative, const std::string& text) const
{
    const std::filesystem::path file = _path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

} // namespace game::testing
