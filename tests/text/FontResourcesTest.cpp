#include "text/FontResources.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/FontQuery.h"
#include "engine/text/Utf8.h"
#include "tests/support/EngineFixture.h"
#include "tests/text/FontTestSupport.h"
#include "tests/text/TextTestSupport.h"
#include "text/Languages.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using game::FontResources;
using game::texttest::LabelKind;

// Every font a screen designs a label with, by kind.
struct BaseFont
{
    LabelKind kind;
    const char* name;
};
constexpr BaseFont BASE_FONTS[] = {
    {LabelKind::Plain, "iron"},         {LabelKind::Plain, "VelkinBold"},
    {LabelKind::Plain, "Devevad"},      {LabelKind::Plain, "plainface"},
    {LabelKind::Rich, "iron"},          {LabelKind::Rich, "VelkinBold"},
    {LabelKind::Rich, "plainface SDF"},
};

std::string Family(std::string_view pattern)
{
    return std::string(pattern.substr(0, pattern.find(':')));
}

std::string HowToInstall(const FontResources::Entry& entry)
{
    return "'" + std::string(entry.pattern) + "' for " + std::string(entry.name) +
           " is not installed (Debian package " + std::string(entry.package) +
           "; tools/setup.sh installs it)";
}

const FontResources::Entry* EntryFor(std::string_view name)
{
    for (const auto& entry : FontResources::All())
    {
        if (entry.name == name)
        {
            return &entry;
        }
    }
    return nullptr;
}

class FontResourcesTest : public game::testing::EngineFixture
{
protected:
    // The fonts a language's labels are drawn in: each base font after the language's swap.
    std::set<std::string> FontsOf(const std::string& languageId)
    {
        game::texttest::ActiveLanguage language(languageId);
        game::texttest::LogCapture quiet;
        std::set<std::string> names;
        for (const BaseFont& base : BASE_FONTS)
        {
            names.insert(game::texttest::SwapOnce(GetEngine(), base.kind, base.name, 40).font);
        }
        return names;
    }
};

TEST_F(FontResourcesTest, EveryFontNameOfEveryLanguageIsAnInstalledFamily)
{
    std::set<std::string> seen;
    for (const auto* language : game::Languages::AllLanguages())
    {
        for (const std::string& name : FontsOf(language->Id))
        {
            SCOPED_TRACE(language->Id + " " + name);
            const auto* entry = EntryFor(name);
            ASSERT_NE(entry, nullptr) << "no family for the font name";
            EXPECT_TRUE(engine::FontQuery::IsInstalled(entry->pattern)) << HowToInstall(*entry);
            seen.insert(name);
        }
    }
    // Nothing is mapped that no language draws with.
    for (const auto& entry : FontResources::All())
    {
        EXPECT_TRUE(seen.contains(std::string(entry.name))) << entry.name << " is never used";
    }
}

TEST_F(FontResourcesTest, TheBaseRolesHaveDistinctFamilies)
{
    std::set<std::string> families;
    for (const char* name : {"iron", "VelkinBold", "Devevad", "plainface"})
    {
        families.insert(Family(FontResources::PatternFor(name)));
    }
    EXPECT_EQ(families.size(), 4u);
    // Each language with fonts of its own gives its titles and its text different families.
    for (const char* language : {"jp-JP", "zh-CN", "ko-KR", "ru-RU"})
    {
        SCOPED_TRACE(language);
        game::texttest::ActiveLanguage active(language);
        const auto title = game::texttest::SwapOnce(GetEngine(), LabelKind::Plain, "iron", 40).font;
        const auto text =
            game::texttest::SwapOnce(GetEngine(), LabelKind::Plain, "plainface", 40).font;
        EXPECT_NE(Family(FontResources::PatternFor(title)),
                  Family(FontResources::PatternFor(text)));
    }
}

TEST_F(FontResourcesTest, InstallingMapsTheNamesAndTheFallbackLanguage)
{
    engine::FontLibrary& fonts = GetEngine().GetFonts();
    const auto version = fonts.Version();
    FontResources::Install(fonts, "jp-JP");
    EXPECT_NE(fonts.Version(), version);
    EXPECT_EQ(fonts.PatternOf("fonts/azukiLP SDF"), "MotoyaLMaru");
    EXPECT_EQ(fonts.Get("iron").Family(), "Bebas Neue");
    EXPECT_EQ(FontResources::FontLanguageFor("jp-JP"), "ja");
    EXPECT_EQ(FontResources::FontLanguageFor("xx-XX"), "en");
}

// Every character of a language's text files must be in every font its labels use, or the
// player would see empty boxes.
TEST_F(FontResourcesTest, TheFontsOfEachLanguageCoverItsTexts)
{
    const std::filesystem::path strings = std::filesystem::path(NINECELL_SOURCE_ASSETS) / "strings";
    int checked = 0;
    for (const auto* language : game::Languages::AllLanguages())
    {
        const std::filesystem::path folder = strings / language->Id;
        if (!std::filesystem::is_directory(folder))
        {
            continue;
        }
        ++checked;
        std::u32string characters;
        for (const auto& file : std::filesystem::directory_iterator(folder))
        {
            std::ifstream in(file.path());
            const auto json = nlohmann::json::parse(in, nullptr, false);
            if (!json.is_object())
            {
                continue;
            }
            for (const auto& [key, value] : json.items())
            {
                if (value.is_string())
                {
                    engine::Utf8::Append(characters, value.get<std::string>());
                }
            }
        }
        std::set<char32_t> distinct(characters.begin(), characters.end());
        std::string text;
        for (char32_t c : distinct)
        {
            engine::Utf8::Encode(c, text);
        }
        for (const std::string& name : FontsOf(language->Id))
        {
            const auto* entry = EntryFor(name);
            ASSERT_NE(entry, nullptr) << name;
            const auto missing = engine::FontQuery::FirstUncovered(entry->pattern, text);
            std::string shown;
            if (missing)
            {
                engine::Utf8::Encode(*missing, shown);
            }
            EXPECT_FALSE(missing.has_value())
                << language->Id << ": " << entry->pattern << " (for " << name << ") lacks '"
                << shown << "' (U+" << std::hex << (missing ? *missing : 0) << ")";
        }
    }
    EXPECT_GT(checked, 0) << "no language folder under " << strings;
}

} // namespace
