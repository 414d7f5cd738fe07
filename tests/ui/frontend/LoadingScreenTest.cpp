#include "ui/frontend/LoadingScreen.h"

#include "profile/CurrentPlatform.h"
#include "profile/SaveData.h"
#include "text/StringResource.h"
#include "text/strings/Battle.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace game
{
namespace
{

namespace fs = std::filesystem;

// The start-up's language pick over a profile of our own and a game data folder holding one
// small Russian file, so the test sees which language's texts were loaded.
class LoadingScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _root = fs::temp_directory_path() /
                ("ninecell-loading-" + std::to_string(std::random_device{}()));
        fs::create_directories(_root / "data" / "strings" / "ru-RU");
        std::ofstream(_root / "data" / "strings" / "ru-RU" / "Battle") << R"({"Run": "БЕГИ!"})";
        CurrentPlatform::Install(PlatformSettings{(_root / "user").string(), {}, {}});
        _englishRun = StringResource::Battle::Run;
    }

    void TearDown() override
    {
        StringResource::Battle::Run = _englishRun;
        CurrentPlatform::Shutdown();
        fs::remove_all(_root);
    }

    std::string GameData() const { return (_root / "data").string(); }

    fs::path _root;
    std::string _englishRun;
};

TEST_F(LoadingScreenTest, APendingLanguageBecomesTheLanguageAndIsSaved)
{
    SaveData profile;
    profile.Language = "EN";
    profile.NextLanguage = "ru-RU";
    EXPECT_EQ(LoadingScreen::ApplyLocalization(&profile, GameData()), "ru-RU");
    EXPECT_EQ(profile.Language, "ru-RU");
    EXPECT_FALSE(profile.NextLanguage.has_value());
    EXPECT_EQ(StringResource::Battle::Run, "БЕГИ!");
    CurrentPlatform::Flush();
    EXPECT_TRUE(CurrentPlatform::FileExists(SaveData::GetFileName(0)));
}

TEST_F(LoadingScreenTest, UnknownOrMissingLanguagesFallBackToEnglish)
{
    struct Case
    {
        const char* name;
        std::string language;
        std::optional<std::string> next;
    };
    const Case cases[] = {
        {"unknown pending language over an unknown one", "xx-YY", "xx-XX"},
        {"hidden Traditional Chinese", "zh-TW", std::nullopt},
        {"no language at all", "", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SaveData profile;
        profile.Language = c.language;
        profile.NextLanguage = c.next;
        EXPECT_EQ(LoadingScreen::ApplyLocalization(&profile, GameData()), "EN");
        EXPECT_EQ(StringResource::Battle::Run, _englishRun);
    }
    EXPECT_EQ(LoadingScreen::ApplyLocalization(nullptr, GameData()), "EN");
}

TEST_F(LoadingScreenTest, AnUnknownPendingLanguageIsDroppedAndTheLanguageInForceStays)
{
    SaveData profile;
    profile.Language = "ru-RU";
    profile.NextLanguage = "xx-XX";
    EXPECT_EQ(LoadingScreen::ApplyLocalization(&profile, GameData()), "ru-RU");
    EXPECT_EQ(profile.Language, "ru-RU");
    EXPECT_FALSE(profile.NextLanguage.has_value());
    EXPECT_EQ(StringResource::Battle::Run, "БЕГИ!");
}

} // namespace
} // namespace game
