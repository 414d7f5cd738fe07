/*
 * Checks a key-value store that keeps its entries in one JSON file and writes that file on
 * changes. Most tests write through one store and then build another on the same folder, so that
 * what they read must have come from disk. Others put a damaged, foreign or unreadable file in
 * place before the store is built, since loading happens in the constructor. The log capture
 * counts the errors reported on the way, and must exist before the store to hear those of loading.
 */
#include "engine/Preferences.h"

#include "engine/Log.h"
#include "tests/engine/PlatformTestHelpers.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/stat.h>

namespace
{

namespace fs = std::filesystem;
using engine::Preferences;
using enginetest::FolderNames;
using enginetest::LogCapture;
using enginetest::ReadFile;
using enginetest::TempFolder;
using enginetest::WriteFile;

// The fixture is built anew for each test, so every test starts with an empty temporary folder.
// The config folder lies two levels below it and does not exist until something creates it.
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
        // The inner scope ends this store before the next one loads, as a restart would.
        Preferences preferences(ConfigFolder());
        ASSERT_TRUE(preferences.SetInt("top-margin", 42));
        ASSERT_TRUE(preferences.SetInt("isLandscape", 1));
        ASSERT_TRUE(preferences.SetFloat("scale", 0.1f));
        ASSERT_TRUE(preferences.SetString("name", "caf\xC3\xA9 \"quoted\""));
    }
    Preferences reloaded(ConfigFolder());
    EXPECT_EQ(reloaded.GetInt("top-margin"), 42);
    EXPECT_EQ(reloaded.GetInt("isLandscape"), 1);
    // Exact equality is meant here: the text in the file has to lead back to the very same float.
    EXPECT_EQ(reloaded.GetFloat("scale"), 0.1f);
    EXPECT_EQ(reloaded.GetString("name"), "caf\xC3\xA9 \"quoted\"");
    // A key read as another kind, or a missing key, gives the default.
    EXPECT_EQ(reloaded.GetFloat("top-margin", -1.0f), -1.0f);
    EXPECT_EQ(reloaded.GetInt("scale", -1), -1);
    EXPECT_EQ(reloaded.GetString("top-margin", "none"), "none");
    EXPECT_EQ(reloaded.GetInt("missing", 7), 7);
    // A float that happens to be whole is still a float after the round trip.
    ASSERT_TRUE(reloaded.SetFloat("whole", 2.0f));
    // A new store reads the file again. The text must keep 2.0 apart from 2, or the entry would
    // load as an int and GetFloat would give its default.
    EXPECT_EQ(Preferences(ConfigFolder()).GetFloat("whole"), 2.0f);
}

TEST_F(PreferencesTest, DeletionsArePersisted)
{
    {
        Preferences preferences(ConfigFolder());
        preferences.SetInt("top-margin", 10);
        preferences.SetInt("isLandscape", 0);
        ASSERT_TRUE(preferences.DeleteKey("top-margin"));
        // Deleting a key that was never set counts as success, so callers need no HasKey first.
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
    // Building a store must leave the disk untouched, even when its folder is missing.
    EXPECT_FALSE(fs::exists(ConfigFolder()));
    preferences.SetInt("isLandscape", 1);
    // The set has to match exactly, so a temporary file left over from saving would fail this too.
    EXPECT_EQ(FolderNames(ConfigFolder()), std::set<std::string>{"preferences.json"});
}

TEST_F(PreferencesTest, ACorruptFileIsMovedAsideAndTheStoreStartsEmpty)
{
    // The first text is cut off and the fourth is empty, so neither parses. The other three are
    // valid JSON but not an object, and they are treated as corrupt just the same.
    for (const char* corrupt : {"{\"top-margin\": 4", "[1, 2]", "\"text\"", "", "null"})
    {
        SCOPED_TRACE(corrupt);
        // The cases share one folder, so the file kept aside by the previous round must go before
        // the names are counted.
        fs::remove_all(ConfigFolder());
        WriteFile(FilePath(), corrupt);
        LogCapture log;

        Preferences preferences(ConfigFolder());

        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_FALSE(preferences.HasKey("top-margin"));
        const std::set<std::string> names = FolderNames(ConfigFolder());
        // ASSERT, because taking begin() of an empty set below would be undefined.
        ASSERT_EQ(names.size(), 1u);
        const std::string aside = *names.begin();
        EXPECT_TRUE(aside.starts_with("preferences.json.corrupt-")) << aside;
        // The kept file must hold the old content unchanged, so nothing the user had is lost.
        EXPECT_EQ(ReadFile(ConfigFolder() + "/" + aside), corrupt);

        // The next write starts a fresh, readable file beside the kept one.
        ASSERT_TRUE(preferences.SetInt("isLandscape", 1));
        EXPECT_EQ(Preferences(ConfigFolder()).GetInt("isLandscape"), 1);
        // Two names: the kept file and the new one. The reload just above found a readable file
        // and moved nothing else aside.
        EXPECT_EQ(FolderNames(ConfigFolder()).size(), 2u);
    }
}

TEST_F(PreferencesTest, EntriesOfOtherKindsReadAsDefaultsAndSurviveTheNextSave)
{
    // 99999999999 is above 2147483647, so "huge" is a number that does not fit a 32-bit int. None
    // of these entries makes the file corrupt.
    WriteFile(FilePath(),
              R"({"flag": true, "off": false, "list": [1], "huge": 99999999999, "top-margin": 3})");
    LogCapture log;
    Preferences preferences(ConfigFolder());
    EXPECT_EQ(preferences.GetInt("top-margin"), 3);
    EXPECT_TRUE(preferences.HasKey("flag"));
    // The key exists, yet a boolean is not converted to 1; the caller's default comes back.
    EXPECT_EQ(preferences.GetInt("flag", -1), -1);
    EXPECT_EQ(preferences.GetString("list", "none"), "none");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    ASSERT_TRUE(preferences.SetInt("top-margin", 4));
    ASSERT_TRUE(preferences.SetString("huge", "small"));
    // Parsed values are compared, so key order and spacing do not matter. Entries the store cannot
    // hand out are written back, and "huge" changes only because it was set to a string.
    EXPECT_EQ(
        nlohmann::json::parse(*ReadFile(FilePath())),
        nlohmann::json::parse(
            R"({"flag": true, "off": false, "list": [1], "huge": "small", "top-margin": 4})"));
}

// The file is there but cannot be read: whatever it holds (the service address, the links) is
// never replaced by what this empty store would write.
TEST_F(PreferencesTest, AFileThatCannotBeReadIsNeverWrittenOver)
{
    struct Case
    {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a named pipe", [&] { ASSERT_EQ(mkfifo(FilePath().c_str(), 0600), 0); }},
        {"a link to a folder", [&] { fs::create_directory_symlink(_folder.Path(), FilePath()); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::create_directories(ConfigFolder());
        // Removes the link itself and not the folder it points to. In the first round there is
        // nothing to remove, which is no error.
        fs::remove(FilePath());
        c.make();
        LogCapture log;
        Preferences preferences(ConfigFolder());
        EXPECT_TRUE(preferences.IsFileUnreadable());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        const engine::FileStatus status = preferences.SetFloat("top-margin", 0.0f);
        EXPECT_FALSE(status);
        EXPECT_NE(status.error.find(FilePath()), std::string::npos) << status.error;
        EXPECT_EQ(preferences.GetFloat("top-margin", -1.0f), 0.0f) << "kept in memory";
        // symlink_status looks at the link and not at its target, so a save that replaced the pipe
        // or the link with a regular file would be caught.
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(FilePath())));
    }
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndTheValueStaysInMemory)
{
    // With a file named config in the way, the folder below it cannot be created. Unlike a
    // read-only folder, this also stops a user who may ignore permissions.
    WriteFile(_folder / "config", "a file where the folder should be");
    LogCapture log;
    Preferences preferences(ConfigFolder());
    const engine::FileStatus status = preferences.SetInt("top-margin", 5);
    EXPECT_FALSE(status);
    EXPECT_NE(status.error, "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // A failed save does not undo the change: the value serves for the rest of the session.
    EXPECT_EQ(preferences.GetInt("top-margin"), 5);
}

TEST_F(PreferencesTest, TheFileIsPlainJson)
{
    Preferences preferences(ConfigFolder());
    preferences.SetInt("top-margin", 12);
    preferences.SetFloat("scale", 0.1f);
    const nlohmann::json file = nlohmann::json::parse(*ReadFile(FilePath()));
    // Widened to double, 0.1f is 0.10000000149..., which does not equal the 0.1 parsed here. The
    // store must therefore write the short decimal that still leads back to the float.
    EXPECT_EQ(file, nlohmann::json::parse(R"({"top-margin": 12, "scale": 0.1})"));
}

} // namespace
