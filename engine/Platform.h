#pragma once

#include "engine/DataFolders.h"

#include <string>
#include <string_view>

namespace engine
{

namespace backend
{
class Backend;
}

// The language of the user's system, as far as the game tells languages apart.
enum class SystemLanguage
{
    English,
    ChineseUnspecified,
    ChineseSimplified,
    ChineseTraditional,
    Spanish,
    Polish,
    Russian,
    Japanese,
    Korean,
    Czech,
    Other,
};

// Questions about the machine the game runs on, and the few system services the game asks for
// directly (clipboard, browser). The application creates one over its backend and hands it to
// the game; the backend must outlive it.
class Platform
{
public:
    Platform(backend::Backend& backend, std::string applicationVersion,
             EnvironmentLookup environment = &DataFolders::ProcessEnvironment);

    // "Linux", "Windows" or "macOS".
    static const char* OsName();
    static bool IsMobile() { return false; }
    static bool IsDesktop() { return true; }

    // From the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
    SystemLanguage GetSystemLanguage() const;
    // The language a POSIX locale name ("zh_TW.UTF-8", "pl_PL", "C") stands for.
    static SystemLanguage LanguageFromLocale(std::string_view locale);

    // The machine's host name, or "Unknown" when it cannot be read.
    std::string DeviceName() const;
    static const char* DeviceModel() { return "PC"; }
    const std::string& ApplicationVersion() const { return _applicationVersion; }

    void SetClipboardText(const std::string& text);
    std::string GetClipboardText() const;
    // Opens a web or "mailto:" address in the system's browser. Any other address (another
    // scheme, spaces or control characters) is refused and logged: false.
    bool OpenUrl(const std::string& url);
    // An http, https or mailto address with something after the scheme and no spaces or
    // control characters.
    static bool IsOpenableUrl(std::string_view url);

private:
    backend::Backend& _backend;
    std::string _applicationVersion;
    EnvironmentLookup _environment;
};

} // namespace engine
