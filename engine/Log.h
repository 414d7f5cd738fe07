#pragma once

#include "engine/Event.h"

#include <string>
#include <string_view>

namespace engine
{

enum class LogLevel
{
    Info = 0,
    Warning = 1,
    Error = 2,
    None = 3,
};

// The process-wide log. Lines below the filter level are dropped; the rest go to standard error
// and to every log-received subscriber (tests subscribe to see what was reported). Safe to call
// from any thread; subscribers run on the logging thread.
class Log
{
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static void SetFilter(LogLevel minimum);
    static LogLevel Filter();

    // Standard error can be silenced (tests do, to keep their output readable); subscribers
    // still hear every line that passes the filter.
    static void SetConsoleEnabled(bool enabled);

    static Event<LogLevel, const std::string&>& Received();
};

} // namespace engine
