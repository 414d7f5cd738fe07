/*
 * Checks how a SaveData is created, stamped, written, read back and credited with experience.
 * CreateNewSave gives a profile its starting values, PreSave adds the version and time stamps, and
 * Save writes the JSON file and then a backup, together with the run in progress. FromJson turns
 * text back into a profile and either refuses it or fills what is missing. Writes finish later
 * than the call that starts them, so the tests wait on the returned future or call a Flush before
 * they read a file. The fixture supplies the folders, the system language and the scripted write
 * failures.
 */
#include "profile/SaveData.h"

#include "engine/DateTime.h"
#include "engine/json/ObjectMapping.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Journey.h"
#include "model/RunSave.h"
#include "profile/BuildInfo.h"
#include "profile/CurrentPlatform.h"
#include "tests/profile/ProfileTestSupport.h"

#include <climits>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace
{

using game::HeroClass;
using game::SaveData;
using game::testing::ProfileFixture;
using game::testing::ReadWholeFile;

const std::regex GUID_FORM("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
// Used with regex_match, which needs the whole text to fit, so a fraction of a second or a zone
// suffix would fail.
const std::regex STAMP_FORM("\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}");

// The neutral class is left out on purpose of the comparison: a new profile must hold exactly
// these six keys.
const std::map<HeroClass, int> SIX_HEROES_AT_ZERO = {
    {HeroClass::warrior, 0}, {HeroClass::mage, 0},        {HeroClass::rogue, 0},
    {HeroClass::priest, 0},  {HeroClass::necromancer, 0}, {HeroClass::hunter, 0},
};

class SaveDataTest : public ProfileFixture
{
};

TEST_F(SaveDataTest, ANewProfileStartsWithTheStartingValues)
{
    // Clock readings on both sides of the call give the range in which lastModified must lie. The
    // bounds include both ends, as the clock may not advance between two readings.
    const std::int64_t before = engine::DateTime::UtcNow().Ticks();
    const std::unique_ptr<SaveData> save = SaveData::CreateNewSave();
    const std::int64_t after = engine::DateTime::UtcNow().Ticks();

    EXPECT_EQ(save->MusicVolume, 0.75f);
    EXPECT_EQ(save->SoundVolume, 0.75f);
    EXPECT_EQ(save->VoiceVolume, 0.75f);
    EXPECT_EQ(save->AnimationSpeed, 1.3f);
    EXPECT_EQ(save->AutoSaveFrequencyInSeconds, 30);
    EXPECT_EQ(save->Language, "EN");
    EXPECT_FALSE(save->NextLanguage);
    EXPECT_EQ(save->HeroToCurrentPrestigeMap, SIX_HEROES_AT_ZERO);
    EXPECT_EQ(save->HeroToLastPrestigeLevelMap, SIX_HEROES_AT_ZERO);
    EXPECT_TRUE(save->EncyclopediaSeenCards.empty());
    EXPECT_TRUE(save->AchievementProgress.empty());
    EXPECT_TRUE(save->StreamerMap.empty());
    EXPECT_FALSE(save->SelectedStreamerPortraitId);
    EXPECT_TRUE(std::regex_match(save->PlayerGuid, GUID_FORM)) << save->PlayerGuid;
    EXPECT_EQ(save->PlayerName, "DefaultUserName");
    EXPECT_GE(save->lastModified, before);
    EXPECT_LE(save->lastModified, after);
    EXPECT_TRUE(save->IsAutoSaveEnabled);
    EXPECT_TRUE(save->shouldUseCloudSave);
    EXPECT_TRUE(save->isChattyVelkin);
    EXPECT_FALSE(save->RunInBackground);
    EXPECT_FALSE(save->todaysScore);
    EXPECT_TRUE(save->explorerModePrefs.IsNull());
    // The stamps wait for the first save.
    EXPECT_FALSE(save->VersionInfo);
    EXPECT_FALSE(save->LastUpdated);
    EXPECT_FALSE(save->CompatibilityVersion);
    // A new profile comes with an empty run history.
    game::CurrentPlatform::Flush();
    // Read after the flush above, so the file is complete. An empty history is a valid JSON list
    // with a line end, not an empty file.
    EXPECT_EQ(ReadWholeFile(PathOf("runs.json")), "[]\n");
}

TEST_F(SaveDataTest, TwoNewProfilesHaveDifferentPlayerIds)
{
    EXPECT_NE(SaveData::CreateNewSave()->PlayerGuid, SaveData::CreateNewSave()->PlayerGuid);
}

// Simplified Chinese has its own language, while traditional and unspecified Chinese fall back to
// "EN" like any system language without a match.
TEST_F(SaveDataTest, TheFirstLanguageFollowsTheSystemLanguage)
{
    struct Case
    {
        engine::SystemLanguage system;
        const char* language;
    };
    using L = engine::SystemLanguage;
    for (const Case& c :
         {Case{L::ChineseSimplified, "zh-CN"}, Case{L::Spanish, "es-ES"}, Case{L::Polish, "pl-PL"},
          Case{L::Russian, "ru-RU"}, Case{L::Japanese, "jp-JP"}, Case{L::Korean, "ko-KR"},
          Case{L::Czech, "cs-CZ"}, Case{L::ChineseTraditional, "EN"},
          Case{L::ChineseUnspecified, "EN"}, Case{L::English, "EN"}, Case{L::Other, "EN"}})
    {
        SCOPED_TRACE(c.language);
        _language = c.system;
        SaveData save;
        // A pending language choice is planted here to show that setting the default also clears
        // it; otherwise the check below would pass on a fresh object.
        save.NextLanguage = "ru-RU";
        SaveData::SetDefaultLanguage(save);
        EXPECT_EQ(save.Language, c.language);
        EXPECT_FALSE(save.NextLanguage);
    }
}

TEST_F(SaveDataTest, SavingStampsTheProfileAndWritesItAsPrettyJsonWithABackup)
{
    const std::unique_ptr<SaveData> save = SaveData::CreateNewSave();
    // Waiting on the future gives the result of both writes. The result itself tests as the main
    // file's success, and backup is reported separately.
    const game::FileWriteResult result = save->Save(false).get();
    ASSERT_TRUE(result) << result.file.error;
    EXPECT_TRUE(result.backup) << result.backup.error;

    ASSERT_TRUE(save->LastUpdated);
    EXPECT_TRUE(std::regex_match(*save->LastUpdated, STAMP_FORM)) << *save->LastUpdated;
    // The three parts are the system's name, a build number and a commit, joined by bars. The
    // manifest set further down changes the last two.
    EXPECT_EQ(save->VersionInfo, std::string(engine::Platform::OsName()) + "|999|abc123");
    EXPECT_EQ(save->CompatibilityVersion, "2.2");

    const std::optional<std::string> text = ReadWholeFile(PathOf("save0.json"));
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, save->AsJson() + "\n");
    // The first 26 characters are the brace, a line end, four spaces, the key in quotes, a colon,
    // a space, 0.75 and the comma. This pins the indentation and the place of the first member.
    EXPECT_EQ(text->substr(0, 26), "{\n    \"MusicVolume\": 0.75,");
    EXPECT_NE(text->find("\n    \"HeroToCurrentPrestigeMap\": {\n        \"warrior\": 0,"),
              std::string::npos);
    EXPECT_EQ(ReadWholeFile(BackupOf("save0.json")), text);

    // PreSave reads the manifest again each time, so a stamp follows the current build even on a
    // profile that was stamped before.
    game::BuildInfo::SetManifest(game::BuildInfo::BuildManifest{"512", "3f2a9c1"});
    save->PreSave();
    EXPECT_EQ(save->VersionInfo, std::string(engine::Platform::OsName()) + "|512|3f2a9c1");
}

// Fills members of many kinds with values that differ from the defaults, so that one lost on the
// way shows up as a difference. Comparing the two texts covers every written member, and the
// single checks after it make a failure easier to place.
TEST_F(SaveDataTest, AProfileReadsBackEqualAndWritesTheSameBytes)
{
    const std::unique_ptr<SaveData> save = SaveData::CreateNewSave();
    // 0.1 has no exact binary form, so the written digits must be enough to give the same float
    // back. The 10.0 below covers a value without a fraction.
    save->MusicVolume = 0.1f;
    save->AnimationSpeed = 10.0f;
    save->NextLanguage = "ko-KR";
    save->VadiXp = 1200;
    save->HeroToCurrentPrestigeMap[HeroClass::hunter] = 3;
    save->EncyclopediaSeenCards = {{"Tombstone", true}, {"Ice Wall", true}};
    save->AchievementProgress = {{"kill_100", 42}};
    save->StreamerMap = {{"portrait-1", true}};
    save->SelectedStreamerPortraitId = "portrait-1";
    save->todaysScore = game::Tuple<int, game::DailyScore>(
        20240305, game::DailyScore{-1, "Ann", 5120, "01:02:03", "True", true});
    // Held as raw JSON text. Its own $type key must pass through untouched, although the same key
    // at the top of a profile is refused.
    save->explorerModePrefs.text = R"({"$type":"CustomChallenge","Name":"mine","Mods":[]})";
    save->hasSeenPushTutorial = true;
    save->PreSave();
    const std::string text = save->AsJson();

    const std::unique_ptr<SaveData> loaded = SaveData::FromJson(text);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->AsJson(), text);
    EXPECT_EQ(loaded->MusicVolume, 0.1f);
    EXPECT_EQ(loaded->NextLanguage, "ko-KR");
    EXPECT_EQ(loaded->HeroToCurrentPrestigeMap, save->HeroToCurrentPrestigeMap);
    EXPECT_EQ(loaded->EncyclopediaSeenCards, save->EncyclopediaSeenCards);
    ASSERT_TRUE(loaded->todaysScore);
    EXPECT_EQ(loaded->todaysScore->First, 20240305);
    EXPECT_EQ(loaded->todaysScore->Second, save->todaysScore->Second);
    // Compared as parsed values, because spacing may change when the raw text is embedded in the
    // indented profile.
    EXPECT_EQ(engine::ParseJson(loaded->explorerModePrefs.text),
              engine::ParseJson(save->explorerModePrefs.text));
    // No BuildDerivedFields call is made here, so the total can be right only if FromJson has
    // brought the derived data up to date from VadiXp.
    EXPECT_EQ(loaded->GetTotalXpForHeroClass(HeroClass::priest), 1200);
    EXPECT_TRUE(loaded->hasSeenPushTutorial);
}

// A missing key gets the constructor's value, which is not always the starting value of a new
// profile. AnimationSpeed is 1.3 either way, but MusicVolume is 0 here and 0.75 after
// CreateNewSave. An unknown key is skipped without an error.
TEST_F(SaveDataTest, KeysMissingFromTheFileKeepTheConstructorValues)
{
    const std::unique_ptr<SaveData> loaded =
        SaveData::FromJson(R"({"VadiXp": 40, "SomethingNew": {"x": 1}})");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->AnimationSpeed, 1.3f);
    EXPECT_TRUE(loaded->shouldUseCloudSave);
    EXPECT_TRUE(loaded->isChattyVelkin);
    EXPECT_EQ(loaded->MusicVolume, 0.0f);
    EXPECT_FALSE(loaded->IsAutoSaveEnabled);
    EXPECT_EQ(loaded->GetTotalXpForHeroClass(HeroClass::priest), 40);
    EXPECT_EQ(loaded->GetTotalXpForHeroClass(HeroClass::warrior), 0);
}

TEST_F(SaveDataTest, TextThatHoldsNoProfileIsRefused)
{
    // JSON null is the one case that gives a null pointer; the texts below throw. A caller has to
    // be ready for both.
    EXPECT_EQ(SaveData::FromJson("null"), nullptr);
    // The 100,000 brackets are properly closed, so this is well-formed JSON. It must end in the
    // mapping error and not in a stack overflow.
    const std::string deep =
        "{\"explorerModePrefs\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& text :
         {std::string("[]"), std::string("7"), std::string("\"profile\""),
          std::string("{\"$type\":\"SaveData\"}"), std::string("{\"$ref\":\"0\"}"),
          std::string("{\"VazivXp\":\"lots\"}"), std::string("{\"VazivXp\":1e300}"),
          std::string("{\"HeroToCurrentPrestigeMap\":{\"wizard\":1}}"),
          std::string("{\"todaysScore\":{\"First\":1,\"Second\":[]}}"),
          std::string("{\"MusicVolume\":"), deep})
    {
        // Cuts the label short, so a failure on the deeply nested text does not print 200,000
        // brackets.
        SCOPED_TRACE(text.substr(0, 60));
        EXPECT_THROW(SaveData::FromJson(text), engine::JsonMappingError);
    }
}

// The cap is 2550. Starting from 2500, a gain of 100 would make 2600 and is cut to 2550.
TEST_F(SaveDataTest, ExperienceIsCappedAtTheTopLevel)
{
    struct Case
    {
        const char* name;
        int start;
        std::vector<int> added;
        int expected;
    };
    // The case near INT_MAX would overflow if 9999 were added before the cap is applied, and
    // signed overflow is undefined. The stored value is also brought down to 2550.
    const Case cases[] = {
        {"one large gain", 0, {5000}, 2550},
        {"gains add up", 0, {100, 200}, 300},
        {"gains reach the cap", 2500, {100}, 2550},
        {"a stored value near the limit of int", INT_MAX, {9999}, 2550},
        {"the unlock-all gain", 0, {9999}, 2550},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SaveData save;
        save.VazivXp = c.start;
        // Has to follow the direct change to VazivXp, so the derived totals start from that value.
        // The field and the total are then checked together, since they must not drift apart.
        save.BuildDerivedFields();
        for (int amount : c.added)
        {
            save.AddXpForHero(HeroClass::warrior, amount);
        }
        EXPECT_EQ(save.VazivXp, c.expected);
        EXPECT_EQ(save.GetTotalXpForHeroClass(HeroClass::warrior), c.expected);
    }
}

TEST_F(SaveDataTest, ExperienceGoesToTheHeroesOwnField)
{
    struct Case
    {
        HeroClass hero;
        // A pointer to member lets one loop read a different field for each hero.
        int SaveData::*field;
    };
    for (const Case& c :
         {Case{HeroClass::warrior, &SaveData::VazivXp}, Case{HeroClass::priest, &SaveData::VadiXp},
          Case{HeroClass::rogue, &SaveData::VavivoviXp},
          Case{HeroClass::mage, &SaveData::RevaderivXp},
          Case{HeroClass::necromancer, &SaveData::DevevadXp},
          Case{HeroClass::hunter, &SaveData::YorwenXp}})
    {
        SCOPED_TRACE(static_cast<int>(c.hero));
        SaveData save;
        save.BuildDerivedFields();
        save.AddXpForHero(c.hero, 10);
        EXPECT_EQ(save.*c.field, 10);
        // The sum over the six fields is still 10, so the gain did not also land in another hero's
        // field.
        EXPECT_EQ(save.VazivXp + save.VadiXp + save.VavivoviXp + save.RevaderivXp + save.DevevadXp +
                      save.YorwenXp,
                  10);
    }
    // The neutral class has no field of its own. Adding to it must do no harm, and its total stays
    // 0.
    SaveData save;
    save.BuildDerivedFields();
    save.AddXpForHero(HeroClass::neutral, 10);
    EXPECT_EQ(save.GetTotalXpForHeroClass(HeroClass::neutral), 0);
}

// The save without a run comes first. In the other order the file would already exist, and its
// absence could not be checked.
TEST_F(SaveDataTest, EverySaveAlsoSavesTheRunInProgress)
{
    const std::unique_ptr<SaveData> save = SaveData::CreateNewSave();
    save->SaveImmediately();
    game::RunSave::Flush();
    EXPECT_FALSE(ReadWholeFile(PathOf("current_run.json")));

    auto meta = std::make_unique<game::GameState>();
    meta->CurrentJourney = std::make_unique<game::Journey>();
    meta->Seed = 5;
    // The state is handed over to the shared CurrentRun, which the next save reads. The seed of 5
    // is what the test looks for in the file.
    game::CurrentRun::Instance().SetGameState(std::move(meta));
    save->Save(false);
    game::RunSave::Flush();
    const std::optional<std::string> run = ReadWholeFile(PathOf("current_run.json"));
    ASSERT_TRUE(run);
    EXPECT_NE(run->find(R"("Seed": 5)"), std::string::npos);
}

// The backup is attempted only after the main file has been written, so a failure leaves neither
// file behind. The reason is carried in result.file.error and a message goes to the log.
TEST_F(SaveDataTest, AFailedWriteIsReportedAndNoBackupIsWritten)
{
    _script->failWrites = true;
    const std::unique_ptr<SaveData> save = SaveData::CreateNewSave();
    const game::FileWriteResult result = save->Save(false).get();
    EXPECT_FALSE(result);
    EXPECT_NE(result.file.error.find("refuses"), std::string::npos);
    EXPECT_FALSE(result.backup);
    EXPECT_FALSE(ReadWholeFile(BackupOf("save0.json")));
    EXPECT_FALSE(ReadWholeFile(PathOf("save0.json")));
    EXPECT_TRUE(
        _log->Contains(engine::LogLevel::Error, "Failed to write to client preferred data"));
}

TEST_F(SaveDataTest, TheStampReadsBackAsATimeAndAsLocalText)
{
    SaveData save;
    // A profile that was never saved has no stamp: the time is an empty optional and the text is
    // empty.
    EXPECT_FALSE(save.LastUpdatedDateTime());
    EXPECT_EQ(save.LastUpdatedDateTimeAsLocalTimeString(), "");

    save.LastUpdated = "2024-03-05T14:07:09";
    EXPECT_EQ(save.LastUpdatedDateTime(), engine::DateTime::FromParts(2024, 3, 5, 14, 7, 9));

    const char* zone = std::getenv("TZ");
    // Copied before the first setenv, because changing the environment may invalidate the pointer
    // that getenv returned.
    const std::string previous = zone != nullptr ? zone : "";
    setenv("TZ", "UTC", 1);
    // The C library goes on using the old zone until tzset reads the variable again, so each
    // change of TZ is followed by this call.
    tzset();
    EXPECT_EQ(save.LastUpdatedDateTimeAsLocalTimeString(), "3/5/2024, 2:07 PM");
    setenv("TZ", "EST5", 1);
    tzset();
    // EST5 means five hours behind UTC with no summer time, so 14:07 becomes 9:07 AM. The stamp
    // itself is therefore taken as UTC.
    EXPECT_EQ(save.LastUpdatedDateTimeAsLocalTimeString(), "3/5/2024, 9:07 AM");
    // TZ belongs to the whole process, so it is put back for later tests. A variable that was not
    // set before is removed, since an empty one is not the same as none.
    if (zone != nullptr)
    {
        setenv("TZ", previous.c_str(), 1);
    }
    else
    {
        unsetenv("TZ");
    }
    tzset();

    // Text that does not parse gives an empty optional and no exception.
    save.LastUpdated = "yesterday";
    EXPECT_FALSE(save.LastUpdatedDateTime());
}

} // namespace
