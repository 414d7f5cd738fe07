/*
 * Checks how a locale name becomes a language, which environment variable supplies that name, and
 * how clipboard and browser calls reach the backend. The locale tests are tables walked in a loop,
 * with a trace naming the failing row. The platform object gets its environment through a lookup
 * function passed to its constructor, so the real variables of the machine play no part there. The
 * headless backend keeps the opened addresses, which lets the last test tell a refused address
 * from a passed one.
 */
#include "engine/Platform.h"

#include "engine/backend/HeadlessBackend.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace
{

using engine::Platform;
using engine::SystemLanguage;

TEST(PlatformTest, LocaleNamesMapToLanguages)
{
    struct Case
    {
        const char* locale;
        SystemLanguage expected;
    };
    // The rows cover the parts of a name. The territory decides the script for Chinese (CN and SG
    // simplified, TW and HK traditional, none unspecified), while an encoding after a dot or a
    // modifier after an at sign changes nothing. Letter case is ignored, so "ZH_tw" reads like
    // "zh_TW".
    const Case cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh_SG.GB2312", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::ChineseUnspecified},
        {"zh.UTF-8", SystemLanguage::ChineseUnspecified},
        {"en_US.UTF-8", SystemLanguage::English},
        {"en_GB", SystemLanguage::English},
        {"es_MX.UTF-8", SystemLanguage::Spanish},
        {"pl_PL.UTF-8", SystemLanguage::Polish},
        {"ru_RU.KOI8-R", SystemLanguage::Russian},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"cs_CZ.UTF-8", SystemLanguage::Czech},
        {"de_DE@euro", SystemLanguage::Other},
        {"sr_RS@latin", SystemLanguage::Other},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"ZH_tw", SystemLanguage::ChineseTraditional},
        // A language code that merely starts like a known one is another language.
        {"csb_PL", SystemLanguage::Other},
        {"eno", SystemLanguage::Other},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(Platform::LanguageFromLocale(c.locale), c.expected);
    }
}

TEST(PlatformTest, TheFirstSetLocaleVariableDecides)
{
    struct Case
    {
        const char* name;
        std::map<std::string, std::string> environment;
        SystemLanguage expected;
    };
    // The order is LC_ALL, then LC_MESSAGES, then LANG. An empty value counts as unset: with the
    // first two empty, LANG's "ko_KR" decides and the answer is Korean.
    const Case cases[] = {
        {"AllOverridesTheRest",
         {{"LC_ALL", "pl_PL.UTF-8"}, {"LC_MESSAGES", "ja_JP"}, {"LANG", "ru_RU"}},
         SystemLanguage::Polish},
        {"MessagesOverLang",
         {{"LC_MESSAGES", "ja_JP"}, {"LANG", "ru_RU"}},
         SystemLanguage::Japanese},
        {"EmptyValuesAreSkipped",
         {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ko_KR"}},
         SystemLanguage::Korean},
        {"NothingSetMeansTheCLocale", {}, SystemLanguage::English},
    };
    engine::backend::HeadlessBackend backend;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto variables = c.environment;
        // The lookup keeps its own copy of the map. It answers nullopt for a name that is not in
        // the map and an empty string for one that is set but empty, so both situations reach the
        // platform as different answers.
        const Platform platform(backend, "1.0",
                                [variables](const std::string& name) -> std::optional<std::string>
                                {
                                    const auto found = variables.find(name);
                                    return found == variables.end() ? std::nullopt
                                                                    : std::optional(found->second);
                                });
        EXPECT_EQ(platform.GetSystemLanguage(), c.expected);
    }
}

TEST(PlatformTest, ClipboardAndBrowserGoThroughTheBackend)
{
    engine::backend::HeadlessBackend backend;
    Platform platform(backend, "1.0");
    platform.SetClipboardText("{\"run\": 1}");
    platform.OpenUrl("mailto:someone@example.com");
    EXPECT_EQ(platform.GetClipboardText(), "{\"run\": 1}");
    // Comparing the whole list also shows that the address was opened once and passed on
    // unchanged.
    EXPECT_EQ(backend.OpenedUrls(), std::vector<std::string>{"mailto:someone@example.com"});

    // Only web and mail addresses reach the browser.
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "https://a b", "", "https://"})
    {
        // The five stand for a local file, a script, a space inside the address, an empty string
        // and a scheme with nothing after it.
        EXPECT_FALSE(platform.OpenUrl(refused)) << refused;
    }
    EXPECT_TRUE(platform.OpenUrl("HTTPS://example.org/chat"));
    // One address from the start of the test plus the upper-case one makes 2, so none of the five
    // refused ones reached the backend.
    EXPECT_EQ(backend.OpenedUrls().size(), 2u);
}

} // namespace
