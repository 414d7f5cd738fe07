#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define NINECELL_HAS_BACKTRACE 1
#endif

namespace engine
{
namespace
{

std::atomic<LogLevel> filterLevel{LogLevel::Info};
std::atomic<bool> consoleEnabled{true};
std::mutex consoleMutex;
std::atomic<StackTraceMode> stackTraceMode{StackTraceMode::None};
// Set while the exception subscribers run on this thread: what they log as an exception then
// is written as an error, never handed back to them.
thread_local bool isReportingException = false;

// The calls that led here, one a line, innermost first; this function left out.
std::string CurrentStack()
{
#ifdef NINECELL_HAS_BACKTRACE
    constexpr int MAX_FRAMES = 64;
    void* frames[MAX_FRAMES];
    const int count = backtrace(frames, MAX_FRAMES);
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames, count),
                                                             &std::free);
    if (!names)
    {
        return {};
    }
    std::string stack;
    for (int i = 1; i < count; ++i)
    {
        stack += names.get()[i];
        stack += '\n';
    }
    return stack;
#else
    return {};
#endif
}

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

void Log::Exception(std::string_view message)
{
    auto& subscribers = ExceptionReceived();
    if (isReportingException || subscribers.SubscriberCount() == 0)
    {
        Error(message);
        return;
    }
    const std::string text(message);
    const std::string stack =
        stackTraceMode.load() == StackTraceMode::Full ? CurrentStack() : std::string();
    isReportingException = true;
    try
    {
        subscribers.Raise(text, stack);
    }
    catch (const std::exception&)
    {
        // A subscriber that turns the entry into an exception of its own has written it first.
    }
    catch (...)
    {
    }
    isReportingException = false;
}

void Log::SetStackTraceMode(StackTraceMode mode)
{
    stackTraceMode.store(mode);
}

StackTraceMode Log::GetStackTraceMode()
{
    return stackTraceMode.load();
}

Event<const std::string&, const std::string&>& Log::ExceptionReceived()
{
    static Event<const std::string&, const std::string&> received;
    return received;
}

Event<LogLevel, const std::string&>& Log::Received()
{
    static Event<LogLevel, const std::string&> received;
    return received;
}

} // namespace engine
