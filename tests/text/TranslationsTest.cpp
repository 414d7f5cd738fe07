#include "tests/text/TextTestSupport.h"
#include "text/Languages.h"
#include "text/strings/Battle.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace game
{
namespace
{

namespace fs = std::filesystem;

const fs::path STRINGS = fs::path(NINECELL_SOURCE_ASSETS) / "strings";

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a translation must carry exactly as its English text does: the placeholders the
// builders fill, the markup tokens the expander replaces, the rich-text tags and the line
// breaks. Compared as sorted lists, so a language may reorder them.
std::multiset<std::string> Invariants(const std::string& text)
{
    // Scanned by hand: std::regex trips a false warning in the sanitizer build.
    std::multiset<std::string> found;
    const auto isWordChar = [](char c)
    { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        const char c = text[at];
        std::size_t end = at;
        if (c == '\n')
        {
            end = at + 1;
        }
        else if (c == '{')
        {
            std::size_t digits = at + 1;
            while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])))
            {
                ++digits;
            }
            if (digits > at + 1 && digits < text.size() && text[digits] == '}')
            {
                end = digits + 1;
            }
        }
        else if (c == '<')
        {
            const std::size_t close = text.find('>', at);
            end = close == std::string::npos ? at : close + 1;
        }
        else if (c == '#')
        {
            end = at + 1;
            while (end < text.size() && isWordChar(text[end]))
            {
                ++end;
            }
            if (end == at + 1)
            {
                end = at;
            }
            else if (end < text.size() && text[end] == '(')
            {
                const std::size_t close = text.find(')', end);
                if (close != std::string::npos)
                {
                    end = close + 1;
                }
            }
        }
        if (end > at)
        {
            found.insert(text.substr(at, end - at));
            at = end - 1;
        }
    }
    return found;
}

class TranslationsTest : public texttest::CatalogueTest
{
protected:
    // The offered languages other than English whose files are in the tree.
    static std::vector<const Languages::Language*> Translations()
    {
        std::vector<const Languages::Language*> languages;
        for (const Languages::Language* language : Languages::AllLanguages())
        {
            if (language->Id != Languages::English().Id && fs::is_directory(STRINGS / language->Id))
            {
                languages.push_back(language);
            }
        }
        return languages;
    }
};

TEST_F(TranslationsTest, EveryTranslationCarriesEveryKeyWithTheEnglishMarkup)
{
    for (const Languages::Language* language : Translations())
    {
        for (const TextClass& textClass : StringResource::Classes())
        {
            SCOPED_TRACE(language->Id + "/" + std::string(textClass.name));
            const fs::path file = STRINGS / language->Id / std::string(textClass.name);
            ASSERT_TRUE(fs::exists(file));
            const nlohmann::json translated = nlohmann::json::parse(ReadFile(file), nullptr, false);
            ASSERT_TRUE(translated.is_object());
            for (const TextEntry& entry : textClass.texts)
            {
                const std::string key(entry.key);
                SCOPED_TRACE(key);
                ASSERT_TRUE(translated.contains(key));
                ASSERT_TRUE(translated[key].is_string());
                const std::string text = translated[key].get<std::string>();
                const std::string english(entry.english);
                EXPECT_EQ(text.empty(), english.empty());
                EXPECT_EQ(Invariants(text), Invariants(english));
            }
        }
    }
}

TEST_F(TranslationsTest, EachLanguageLoadsWithoutAnError)
{
    for (const Languages::Language* language : Translations())
    {
        SCOPED_TRACE(language->Id);
        texttest::RestoreCatalogue();
        texttest::LogCapture log;
        Localizer::ApplyLocalization(*language, NINECELL_SOURCE_ASSETS);
        StringResource::Colorizer::ColorizeStrings(false);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        // The language's texts are in place, not English.
        EXPECT_NE(StringResource::Battle::Run, "RUN!");
    }
}

// A language shows its own text wherever its files have one: never the English, and never the
// text of another language, left in place when the language's was not loaded.
TEST_F(TranslationsTest, EachLanguageShowsItsOwnTextWhereItHasOne)
{
    std::map<std::string, std::map<std::string, nlohmann::json>> files;
    for (const Languages::Language* language : Translations())
    {
        for (const TextClass& textClass : StringResource::Classes())
        {
            files[language->Id][std::string(textClass.name)] = nlohmann::json::parse(
                ReadFile(STRINGS / language->Id / std::string(textClass.name)), nullptr, false);
        }
    }
    const auto own = [&files](const std::string& language, const std::string& textClass,
                              const std::string& key) -> std::string
    {
        const nlohmann::json& file = files[language][textClass];
        return file.is_object() && file.contains(key) && file[key].is_string()
                   ? file[key].get<std::string>()
                   : std::string();
    };
    for (const Languages::Language* language : Translations())
    {
        SCOPED_TRACE(language->Id);
        texttest::RestoreCatalogue();
        Localizer::ApplyLocalization(*language, NINECELL_SOURCE_ASSETS);
        for (const TextClass& textClass : StringResource::Classes())
        {
            const std::string className(textClass.name);
            for (const TextEntry& entry : textClass.texts)
            {
                const std::string key(entry.key);
                const std::string mine = own(language->Id, className, key);
                if (mine.empty() || mine == entry.english)
                {
                    continue;
                }
                SCOPED_TRACE(className + "." + key);
                EXPECT_NE(*entry.value, std::string(entry.english)) << "English shown";
                for (const Languages::Language* other : Translations())
                {
                    const std::string theirs = own(other->Id, className, key);
                    if (other != language && !theirs.empty() && theirs != mine)
                    {
                        EXPECT_NE(*entry.value, theirs) << other->Id << " shown";
                    }
                }
            }
        }
        // The messages kept beside the languages, for a switch that waits for a restart.
        if (language->RestartMessage == Languages::English().RestartMessage)
        {
            ADD_FAILURE() << "the restart message is English";
        }
    }
    texttest::RestoreCatalogue();
}

} // namespace
} // namespace game
