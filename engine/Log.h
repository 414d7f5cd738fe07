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

// How much of the stack an exception entry carries.
enum class StackTraceMode
{
    None,
    Full,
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

    // An exception caught where it would otherwise end a frame: an entry of its own, which
    // the exception subscribers hear with the stack where it was caught (per the stack-trace
    // mode). With no subscriber it is written as an error. An exception a subscriber throws
    // goes no further than this call (it is not handed back to any subscriber), so a caught
    // exception never ends the frame however it is logged.
    static void Exception(std::string_view message);
    static void SetStackTraceMode(StackTraceMode mode);
    static StackTraceMode GetStackTraceMode();
    static Event<const std::string&, const std::string&>& ExceptionReceived();
};

} // namespace engine
