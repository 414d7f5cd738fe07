#include "engine/Preferences.h"

#include "engine/Log.h"
#include "tests/engine/PlatformTestHelpers.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace
{

namespace fs = std::filesystem;
using engine::Preferences;
using enginetest::FolderNames;
using enginetest::LogCapture;
using enginetest::ReadFile;
using enginetest::TempFolder;
using enginetest::WriteFile;

class PreferencesTest : public testing::Test
{
protected:
    std::string ConfigFolder() const { return _folder / "config/ninecell"; }
    std::string FilePath() const { return ConfigFolder() + "/preferences.json"; }

    TempFolder _folder;
};

TEST_F(PreferencesTest, ValuesSurviveARestartWithTheirKinds)
{
    {
        Preferences preferences(ConfigFolder());
        ASSERT_TRUE(preferences.SetInt("top-margin", 42));
        ASSERT_TRUE(preferences.SetInt("isLandscape", 1));
        ASSERT_TRUE(preferences.SetFloat("scale", 0.1f));
        ASSERT_TRUE(preferences.SetString("name", "caf\xC3\xA9 \"quoted\""));
    }
    Preferences reloaded(ConfigFolder());
    EXPECT_EQ(reloaded.GetInt("top-margin"), 42);
    EXPECT_EQ(reloaded.GetInt("isLandscape"), 1);
    EXPECT_EQ(reloaded.GetFloat("scale"), 0.1f);
    EXPECT_EQ(reloaded.GetString("name"), "caf\xC3\xA9 \"quoted\"");
    // A key read as another kind, or a missing key, gives the default.
    EXPECT_EQ(reloaded.GetFloat("top-margin", -1.0f), -1.0f);
    EXPECT_EQ(reloaded.GetInt("scale", -1), -1);
    EXPECT_EQ(reloaded.GetString("top-margin", "none"), "none");
    EXPECT_EQ(reloaded.GetInt("missing", 7), 7);
    // A float that happens to be whole is still a float after the round trip.
    ASSERT_TRUE(reloaded.SetFloat("whole", 2.0f));
    EXPECT_EQ(Preferences(ConfigFolder()).GetFloat("whole"), 2.0f);
}

TEST_F(PreferencesTest, DeletionsArePersisted)
{
    {
        Preferences preferences(ConfigFolder());
        preferences.SetInt("top-margin", 10);
        preferences.SetInt("isLandscape", 0);
        ASSERT_TRUE(preferences.DeleteKey("top-margin"));
        ASSERT_TRUE(preferences.DeleteKey("never-set"));
    }
    {
        Preferences preferences(ConfigFolder());
        EXPECT_FALSE(preferences.HasKey("top-margin"));
        EXPECT_TRUE(preferences.HasKey("isLandscape"));
        ASSERT_TRUE(preferences.DeleteAll());
    }
    EXPECT_FALSE(Preferences(ConfigFolder()).HasKey("isLandscape"));
}

TEST_F(PreferencesTest, NothingIsCreatedUntilTheFirstWrite)
{
    Preferences preferences(ConfigFolder());
    EXPECT_FALSE(fs::exists(ConfigFolder()));
    preferences.SetInt("isLandscape", 1);
    EXPECT_EQ(FolderNames(ConfigFolder()), std::set<std::string>{"preferences.json"});
}

TEST_F(PreferencesTest, ACorruptFileIsMovedAsideAndTheStoreStartsEmpty)
{
    for (const char* corrupt : {"{\"top-margin\": 4", "[1, 2]", "\"text\"", "", "null"})
    {
        SCOPED_TRACE(corrupt);
        fs::remove_all(ConfigFolder());
        WriteFile(FilePath(), corrupt);
        LogCapture log;

        Preferences preferences(ConfigFolder());

        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_FALSE(preferences.HasKey("top-margin"));
        const std::set<std::string> names = FolderNames(ConfigFolder());
        ASSERT_EQ(names.size(), 1u);
        const std::string aside = *names.begin();
        EXPECT_TRUE(aside.starts_with("preferences.json.corrupt-")) << aside;
        EXPECT_EQ(ReadFile(ConfigFolder() + "/" + aside), corrupt);

        // The next write starts a fresh, readable file beside the kept one.
        ASSERT_TRUE(preferences.SetInt("isLandscape", 1));
        EXPECT_EQ(Preferences(ConfigFolder()).GetInt("isLandscape"), 1);
        EXPECT_EQ(FolderNames(ConfigFolder()).size(), 2u);
    }
}

TEST_F(PreferencesTest, EntriesOfUnknownKindsAreDroppedAndTheRestKept)
{
    WriteFile(FilePath(), R"({"flag": true, "list": [1], "huge": 99999999999, "top-margin": 3})");
    LogCapture log;
    Preferences preferences(ConfigFolder());
    EXPECT_EQ(preferences.GetInt("top-margin"), 3);
    EXPECT_FALSE(preferences.HasKey("flag"));
    EXPECT_FALSE(preferences.HasKey("list"));
    EXPECT_FALSE(preferences.HasKey("huge"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndTheValueStaysInMemory)
{
    WriteFile(_folder / "config", "a file where the folder should be");
    LogCapture log;
    Preferences preferences(ConfigFolder());
    const engine::FileStatus status = preferences.SetInt("top-margin", 5);
    EXPECT_FALSE(status);
    EXPECT_NE(status.error, "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(preferences.GetInt("top-margin"), 5);
}

TEST_F(PreferencesTest, TheFileIsPlainJson)
{
    Preferences preferences(ConfigFolder());
    preferences.SetInt("top-margin", 12);
    preferences.SetFloat("scale", 0.1f);
    const nlohmann::json file = nlohmann::json::parse(*ReadFile(FilePath()));
    EXPECT_EQ(file, nlohmann::json::parse(R"({"top-margin": 12, "scale": 0.1})"));
}

} // namespace
