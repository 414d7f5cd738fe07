#include "text/Localizer.h"

#include "engine/Files.h"
#include "tests/text/TextTestSupport.h"
#include "text/Languages.h"
#include "text/strings/Battle.h"
#include "text/strings/Errors.h"
#include "text/strings/Settings.h"
#include "text/strings/Shop.h"
#include "text/strings/Velkin.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace game
{
namespace
{

using engine::LogLevel;
using texttest::LogCapture;

// Language files are written into a fresh data folder for each test.
class LocalizerTest : public texttest::CatalogueTest
{
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _dataFolder = ::testing::TempDir() + "ninecell_localizer_" + info->name();
        std::filesystem::remove_all(_dataFolder);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(_dataFolder);
        CatalogueTest::TearDown();
    }

    void WriteFile(const std::string& languageId, const std::string& className,
                   const std::string& contents)
    {
        const std::string path = _dataFolder + "/strings/" + languageId + "/" + className;
        ASSERT_TRUE(engine::Files::WriteAllTextAtomic(path, contents)) << path;
    }

    void Load(const std::string& languageId)
    {
        Localizer::ApplyLocalization(Languages::Language{languageId, languageId, ""}, _dataFolder);
    }

    std::string _dataFolder;
};

TEST_F(LocalizerTest, SetsKeysItFindsAndKeepsEnglishForTheRest)
{
    WriteFile("de-DE", "Errors",
              R"({"NOT_YET_IMPLEMENTED": "Das gibt es noch nicht",
                  "NOT_ENOUGH_GEMS": "Nicht genug Edelsteine!",
                  "NO_SUCH_KEY": "wird ignoriert"})");
    WriteFile("de-DE", "Battle", R"({"Run": "LAUF!"})");
    LogCapture log;
    Load("de-DE");

    EXPECT_EQ(StringResource::Errors::NOT_YET_IMPLEMENTED, "Das gibt es noch nicht");
    EXPECT_EQ(StringResource::Errors::NOT_ENOUGH_GEMS, "Nicht genug Edelsteine!");
    EXPECT_EQ(StringResource::Errors::NOT_ENOUGH_COINS,
              "You need more coins!  Defeat enemies or discard tiles you don't need to earn coins");
    EXPECT_EQ(StringResource::Battle::Run, "LAUF!");
    EXPECT_EQ(StringResource::Battle::Parry, "PARRY!");
    // An unknown key is no error, and a class without a file is only a warning.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "no string asset found for " + _dataFolder + "/strings/de-DE/Shop"));
    EXPECT_EQ(StringResource::Shop::BUY, "BUY");
}

TEST_F(LocalizerTest, ATextSavedInAnotherLanguageIsKnownAsTheSameKeysText)
{
    WriteFile("ru-RU", "Battle", R"({"Run": "БЕГИ!"})");
    WriteFile("pl-PL", "Battle", R"({"Run": "UCIEKAJ!", "Parry": "PARUJ!"})");
    Load("ru-RU");
    ASSERT_EQ(StringResource::Battle::Run, "БЕГИ!");
    struct Case
    {
        const char* saved;
        const char* current;
        bool isSameKey;
    };
    const Case cases[] = {
        {"RUN!", "БЕГИ!", true},     // the built-in English
        {"UCIEKAJ!", "БЕГИ!", true}, // another language's file
        {"БЕГИ!", "БЕГИ!", true},    // already in the language loaded
        {"PARUJ!", "БЕГИ!", false},  // another key's text
        {"Mira", "БЕГИ!", false},    // a text of the player's or the run's own
        {"", "БЕГИ!", false},        // nothing saved
        {"RUN!", "no catalogue text", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.saved) + " / " + c.current);
        EXPECT_EQ(Localizer::IsTextOfTheSameKey(c.saved, c.current), c.isSameKey);
    }
}

TEST_F(LocalizerTest, MalformedFileIsSkippedWholeWhileTheOthersLoad)
{
    struct Case
    {
        const char* name;
        std::string contents;
    };
    const Case cases[] = {
        {"not JSON", R"({"Run": "LAUF!")"},
        {"an array", R"(["LAUF!"])"},
        {"a bare text", R"("LAUF!")"},
        {"a number as a text", R"({"Run": "LAUF!", "Parry": 3})"},
        {"an object as a text", R"({"Run": "LAUF!", "Parry": {"text": "PARADE!"}})"},
        {"a list as a text", R"({"Run": "LAUF!", "Unknown": ["x"]})"},
        {"empty file", ""},
        {"invalid UTF-8", "{\"Run\": \"LAUF\xff!\"}"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        texttest::RestoreCatalogue();
        WriteFile("de-DE", "Settings", R"({"SETTINGS_TITLE": "EINSTELLUNGEN"})");
        WriteFile("de-DE", "Battle", c.contents);
        WriteFile("de-DE", "Velkin", R"({"VELKINS_NOTES": "Velkins Notizen"})");
        LogCapture log;
        Load("de-DE");

        // Nothing of the broken file is applied, not even its good entries...
        EXPECT_EQ(StringResource::Battle::Run, "RUN!");
        EXPECT_EQ(StringResource::Battle::Parry, "PARRY!");
        EXPECT_TRUE(log.Has(LogLevel::Error, "/strings/de-DE/Battle"));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        // ...and the classes before and after it still load.
        EXPECT_EQ(StringResource::Settings::SETTINGS_TITLE, "EINSTELLUNGEN");
        EXPECT_EQ(StringResource::Velkin::VELKINS_NOTES, "Velkins Notizen");
    }
}

TEST_F(LocalizerTest, NullValueKeepsTheText)
{
    WriteFile("de-DE", "Battle", R"({"Run": null, "Parry": "PARADE!"})");
    LogCapture log;
    Load("de-DE");
    EXPECT_EQ(StringResource::Battle::Run, "RUN!");
    EXPECT_EQ(StringResource::Battle::Parry, "PARADE!");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(LocalizerTest, TextsKeepLineBreaksMarkupAndLetters)
{
    WriteFile("ru-RU", "Settings",
              R"({"UseCloudDescription": "Строка\n\n<color=yellow>ОК</color> {0} \"да\""})");
    Load("ru-RU");
    EXPECT_EQ(StringResource::Settings::UseCloudDescription,
              "Строка\n\n<color=yellow>ОК</color> {0} \"да\"");
}

TEST_F(LocalizerTest, RestartMessagesStayTheBuiltInTexts)
{
    // The table reads some restart messages from the catalogue; a translated Settings file must
    // not change what the language list shows.
    WriteFile("de-DE", "Settings",
              R"({"LANGUAGE_RESTART_MESSAGE_EN": "Sprache wechselt zu Englisch"})");
    Load("de-DE");
    EXPECT_EQ(StringResource::Settings::LANGUAGE_RESTART_MESSAGE_EN,
              "Sprache wechselt zu Englisch");
    EXPECT_EQ(Languages::English().RestartMessage,
              "Language will switch to English the next time you start the game");
    EXPECT_EQ(Languages::TraditionalChinese().RestartMessage,
              Languages::SimplifiedChinese().RestartMessage);
}

TEST_F(LocalizerTest, EveryOfferedLanguageNamesItselfAndAnnouncesTheSwitchInItsOwnWords)
{
    struct Case
    {
        std::string id;
        std::string name;
        std::string restart;
    };
    const Case cases[] = {
        {"EN", "English", "Language will switch to English the next time you start the game"},
        {"zh-CN", "中文", "下次启动游戏时，语言将切换为简体中文"},
        {"ru-RU", "Русский", "Язык сменится на русский при следующем запуске игры"},
        {"jp-JP", "日本語", "次回ゲーム起動時に、言語が日本語に切り替わります"},
        {"es-ES", "Español", "El idioma se cambiará a español la próxima vez que abras el juego"},
        {"pl-PL", "Polski", "Język zmieni się na polski przy następnym uruchomieniu gry"},
        {"ko-KR", "한국어", "다음에 게임을 시작하면 언어가 한국어로 바뀝니다"},
        {"cs-CZ", "Čeština", "Jazyk se přepne na češtinu při příštím spuštění hry"},
    };
    ASSERT_EQ(Languages::AllLanguages().size(), std::size(cases));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        const Languages::Language* language = Languages::LanguageById(c.id);
        ASSERT_NE(language, nullptr);
        EXPECT_EQ(language->DisplayName, c.name);
        EXPECT_EQ(language->RestartMessage, c.restart);
    }
}

TEST_F(LocalizerTest, OnlySimplifiedChineseSwitchesTheVoiceLines)
{
    struct Case
    {
        std::string languageId;
        int switches;
    };
    const Case cases[] = {{"zh-CN", 1}, {"zh-TW", 0}, {"EN", 0}, {"es-ES", 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.languageId);
        int switches = 0;
        Localizer::SetChineseVoiceLineSwitch([&] { ++switches; });
        LogCapture log;
        Load(c.languageId);
        EXPECT_EQ(switches, c.switches);
    }
}

TEST_F(LocalizerTest, FailingVoiceLineSwitchIsLoggedAfterTheTextsLoaded)
{
    WriteFile("zh-CN", "Battle", R"({"Run": "跑!"})");
    Localizer::SetChineseVoiceLineSwitch([] { throw std::runtime_error("no sound table"); });
    LogCapture log;
    Load("zh-CN");
    EXPECT_EQ(StringResource::Battle::Run, "跑!");
    EXPECT_TRUE(log.Has(LogLevel::Error, "no sound table"));
}

TEST(LanguagesTest, OffersEightLanguagesInMenuOrder)
{
    std::vector<std::string> ids;
    for (const Languages::Language* language : Languages::AllLanguages())
    {
        ids.push_back(language->Id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"EN", "zh-CN", "ru-RU", "jp-JP", "es-ES", "pl-PL",
                                             "ko-KR", "cs-CZ"}));
}

TEST(LanguagesTest, FindsOnlyOfferedLanguagesByExactId)
{
    struct Case
    {
        std::string id;
        const Languages::Language* expected;
    };
    const Case cases[] = {
        {"EN", &Languages::English()},
        {"zh-CN", &Languages::SimplifiedChinese()},
        {"cs-CZ", &Languages::Czech()},
        {"zh-TW", nullptr},
        {"en", nullptr},
        {"ZH-CN", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Languages::LanguageById(c.id), c.expected);
    }
}

} // namespace
} // namespace game
