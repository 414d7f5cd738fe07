#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine
{
namespace
{

std::atomic<LogLevel> filterLevel{LogLevel::Info};
std::atomic<bool> consoleEnabled{true};
std::mutex consoleMutex;

const char* LevelName(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    case LogLevel::None:
        break;
    }
    return "none";
}

} // namespace

void Log::Info(std::string_view message)
{
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message)
{
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message)
{
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message)
{
    if (level == LogLevel::None || level < filterLevel.load())
    {
        return;
    }
    std::string text(message);
    if (consoleEnabled.load())
    {
        std::lock_guard lock(consoleMutex);
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
    }
    Received().Raise(level, text);
}

void Log::SetFilter(LogLevel minimum)
{
    filterLevel.store(minimum);
}
LogLevel Log::Filter()
{
    return filterLevel.load();
}
void Log::SetConsoleEnabled(bool enabled)
{
    consoleEnabled.store(enabled);
}

Event<LogLevel, const std::string&>& Log::Received()
{
    static Event<LogLevel, const std::string&> received;
    return received;
}

} // namespace engine
