#include "engine/Platform.h"

#include "engine/Log.h"
#include "engine/backend/Backend.h"

#include <array>
#include <cctype>

#if defined(_WIN32)
#include <winsock2.h>
#else
#include <unistd.h>
#endif

namespace engine
{
namespace
{

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
    {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

struct LanguageCode
{
    std::string_view code;
    SystemLanguage language;
};

constexpr std::array<LanguageCode, 8> LANGUAGES = {{
    {"en", SystemLanguage::English},
    {"es", SystemLanguage::Spanish},
    {"pl", SystemLanguage::Polish},
    {"ru", SystemLanguage::Russian},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"cs", SystemLanguage::Czech},
    {"zh", SystemLanguage::ChineseUnspecified},
}};

SystemLanguage ChineseForTerritory(std::string_view territory)
{
    // Mainland China and Singapore write simplified characters; Taiwan, Hong Kong and Macau
    // traditional ones.
    if (territory == "cn" || territory == "sg")
    {
        return SystemLanguage::ChineseSimplified;
    }
    if (territory == "tw" || territory == "hk" || territory == "mo")
    {
        return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::ChineseUnspecified;
}

} // namespace

Platform::Platform(backend::Backend& backend, std::string applicationVersion,
                   EnvironmentLookup environment)
    : _backend(backend), _applicationVersion(std::move(applicationVersion)),
      _environment(std::move(environment))
{
}

const char* Platform::OsName()
{
#if defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__)
    return "macOS";
#else
    return "Linux";
#endif
}

SystemLanguage Platform::GetSystemLanguage() const
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const std::optional<std::string> value =
            _environment ? _environment(variable) : std::nullopt;
        if (value && !value->empty())
        {
            return LanguageFromLocale(*value);
        }
    }
    // With none of them set the C locale is in force, whose messages are English.
    return SystemLanguage::English;
}

SystemLanguage Platform::LanguageFromLocale(std::string_view locale)
{
    // language[_territory][.codeset][@modifier]
    const std::string name = Lower(locale.substr(0, locale.find_first_of(".@")));
    if (name == "c" || name == "posix")
    {
        return SystemLanguage::English;
    }
    const std::size_t separator = name.find_first_of("_-");
    const std::string_view language = std::string_view(name).substr(0, separator);
    const std::string_view territory = separator == std::string::npos
                                           ? std::string_view()
                                           : std::string_view(name).substr(separator + 1);
    for (const LanguageCode& entry : LANGUAGES)
    {
        if (entry.code == language)
        {
            return entry.language == SystemLanguage::ChineseUnspecified
                       ? ChineseForTerritory(territory)
                       : entry.language;
        }
    }
    return SystemLanguage::Other;
}

std::string Platform::DeviceName() const
{
    std::array<char, 256> name{};
    if (gethostname(name.data(), name.size() - 1) != 0 || name[0] == '\0')
    {
        return "Unknown";
    }
    return name.data();
}

void Platform::SetClipboardText(const std::string& text)
{
    _backend.SetClipboardText(text);
}

std::string Platform::GetClipboardText() const
{
    return _backend.GetClipboardText();
}

bool Platform::IsOpenableUrl(std::string_view url)
{
    for (const char c : url)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F)
        {
            return false;
        }
    }
    const auto startsWith = [url](std::string_view scheme)
    {
        if (url.size() <= scheme.size())
        {
            return false;
        }
        for (std::size_t i = 0; i < scheme.size(); ++i)
        {
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i])
            {
                return false;
            }
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://") || startsWith("mailto:");
}

bool Platform::OpenUrl(const std::string& url)
{
    if (!IsOpenableUrl(url))
    {
        Log::Warning("Refused to open an address that is not a web or mail address: " + url);
        return false;
    }
    _backend.OpenUrl(url);
    return true;
}

} // namespace engine
