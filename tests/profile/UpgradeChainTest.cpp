/*
 * Takes stored profiles of successive versions through SaveData::Upgrade and checks which values
 * the steps replace and which they leave alone. A profile enters the chain at its own version, so
 * the later the fixture, the more of its stored values must survive. The table at the end pairs
 * each fixture with a system language and a check, and one parameterised test runs them all:
 * parse, upgrade in place, check, then compare with the file written. A separate test covers the
 * run history, which lies in its own file.
 */
#include "profile/CurrentPlatform.h"
#include "profile/SaveData.h"
#include "tests/profile/ProfileTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <string>

namespace
{

using game::HeroClass;
using game::SaveData;
using game::testing::ProfileFixture;
using game::testing::ReadWholeFile;
using game::testing::WriteWholeFile;
using L = engine::SystemLanguage;

// The path climbs from the assets folder to the tests. It ends in a slash because file names are
// appended directly.
const std::string FIXTURES = std::string(NINECELL_SOURCE_ASSETS) + "/../tests/profile/fixtures/";
// Lower-case hex digits in groups of 8, 4, 4, 4 and 12. It is used with regex_match, which has to
// match the whole text, so no anchors are needed.
const std::regex GUID_FORM("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
// It fits GUID_FORM itself, so a check that a new GUID was made has to compare with this value
// too.
const std::string OLD_GUID = "0f8fad5b-d9cb-469f-a165-70867728950e";

// Comparing whole maps also demands that all six heroes are present: a missing hero fails just as
// a wrong number does.
const std::map<HeroClass, int> SIX_HEROES_AT_ZERO = {
    {HeroClass::warrior, 0}, {HeroClass::mage, 0},        {HeroClass::rogue, 0},
    {HeroClass::priest, 0},  {HeroClass::necromancer, 0}, {HeroClass::hunter, 0},
};
// The warrior has 2 here and 1 in the map below, so a step that swapped or merged the two maps
// would be noticed.
const std::map<HeroClass, int> STORED_PRESTIGE = {
    {HeroClass::warrior, 2}, {HeroClass::mage, 0},        {HeroClass::rogue, 0},
    {HeroClass::priest, 1},  {HeroClass::necromancer, 0}, {HeroClass::hunter, 0},
};
const std::map<HeroClass, int> STORED_LAST_PRESTIGE = {
    {HeroClass::warrior, 1}, {HeroClass::mage, 0},        {HeroClass::rogue, 0},
    {HeroClass::priest, 1},  {HeroClass::necromancer, 0}, {HeroClass::hunter, 0},
};

// What every step from "1.31" on leaves behind: the steps up to "1.3" did not run.
void ExpectStepsFrom131(const SaveData& save)
{
    EXPECT_FALSE(save.RunInBackground);
    // Progress stored in the profile stays: no step from here on may clear it.
    EXPECT_EQ(save.AchievementProgress, (std::map<std::string, int>{{"kill_100", 42}}));
    EXPECT_TRUE(save.StreamerMap.empty());
    EXPECT_FALSE(save.SelectedStreamerPortraitId);
    // The player gets a new identity: a well-formed GUID that is not the old one, and the default
    // name. Profiles from "1.5" on keep theirs, as their cases below show.
    EXPECT_TRUE(std::regex_match(save.PlayerGuid, GUID_FORM));
    EXPECT_NE(save.PlayerGuid, OLD_GUID);
    EXPECT_EQ(save.PlayerName, "DefaultUserName");
    EXPECT_TRUE(save.IsAutoSaveEnabled);
}

// The values the profiles from "1.3" on hold before any step touches them.
void ExpectKeptFrom13(const SaveData& save)
{
    // The f suffix matters: the field is a float, and 0.9 as a double is not equal to 0.9f.
    EXPECT_EQ(save.VoiceVolume, 0.9f);
    EXPECT_EQ(save.HeroToCurrentPrestigeMap, STORED_PRESTIGE);
    EXPECT_EQ(save.HeroToLastPrestigeLevelMap, STORED_LAST_PRESTIGE);
    EXPECT_TRUE(save.HasSeenPrestigeTutorial);
    EXPECT_EQ(save.AutoSaveFrequencyInSeconds, 30);
    EXPECT_EQ(save.Language, "pl-PL");
    EXPECT_EQ(save.EncyclopediaSeenCards,
              (std::map<std::string, bool>{{"Tombstone", true}, {"Ice Wall", true}}));
}

// The whole chain, from the first version: "1" and a profile without a version.
void ExpectWholeChain(const SaveData& save)
{
    // Later fixtures expect 0.9 here, so this value shows that the first steps of the chain have
    // run.
    EXPECT_EQ(save.VoiceVolume, 0.5f);
    EXPECT_EQ(save.MusicVolume, 0.4f);
    EXPECT_EQ(save.VazivXp, 350);
    // The warrior's total is read from VazivXp, so both have to give the same 350.
    EXPECT_EQ(save.GetTotalXpForHeroClass(HeroClass::warrior), 350);
    EXPECT_TRUE(save.HasCompletedMainTutorial);
    EXPECT_FALSE(save.shouldUseCloudSave);
    EXPECT_EQ(save.HeroToCurrentPrestigeMap, SIX_HEROES_AT_ZERO);
    EXPECT_EQ(save.HeroToLastPrestigeLevelMap, SIX_HEROES_AT_ZERO);
    EXPECT_FALSE(save.HasSeenPrestigeTutorial);
    EXPECT_EQ(save.AutoSaveFrequencyInSeconds, 30);
    // Follows the system language of the case, so this helper only fits cases that run with
    // Spanish.
    EXPECT_EQ(save.Language, "es-ES");
    EXPECT_TRUE(save.EncyclopediaSeenCards.empty());
    EXPECT_TRUE(save.AchievementProgress.empty());
    EXPECT_FALSE(save.RunInBackground);
    EXPECT_TRUE(save.StreamerMap.empty());
    EXPECT_TRUE(std::regex_match(save.PlayerGuid, GUID_FORM)) << save.PlayerGuid;
    EXPECT_EQ(save.PlayerName, "DefaultUserName");
    // The value differs from run to run, so all that is asked is that the chain has set it.
    EXPECT_GT(save.lastModified, 0);
    EXPECT_TRUE(save.IsAutoSaveEnabled);
}

// One row of the table: the fixture to read, the language the system reports, whether Upgrade has
// anything to do, and what must hold afterwards. The upgrades flag also decides whether a write is
// expected.
struct Case
{
    const char* fixture;
    L system;
    bool upgrades;
    std::function<void(const SaveData&)> check;
};

// Joins the profile folder and write counts of the fixture with a Case as test parameter.
class UpgradeChainTest : public ProfileFixture, public ::testing::WithParamInterface<Case>
{
};

TEST_P(UpgradeChainTest, BringsTheProfileToTheCurrentVersion)
{
    const Case& c = GetParam();
    // Set before Upgrade runs, because the chain takes the profile's language from the system for
    // old versions.
    _language = c.system;
    const std::optional<std::string> text = ReadWholeFile(FIXTURES + c.fixture);
    ASSERT_TRUE(text) << "missing fixture " << c.fixture;
    std::unique_ptr<SaveData> save = SaveData::FromJson(*text);
    ASSERT_TRUE(save);
    // A profile of any earlier version may also come in by an import; only one that does not
    // say its version is refused there, as another program's JSON would be.
    std::string problem;
    // FromJson above takes the same text even without a version, so the stricter rule belongs to
    // the outside path alone. The problem text is printed if the outcome is not the expected one.
    EXPECT_EQ(SaveData::FromOutsideJson(*text, problem) != nullptr,
              std::string(c.fixture) != "profile-missing-version.json")
        << problem;

    // Upgrade changes the profile in place and returns whether it did anything. It returns false
    // only for the row that is already at "2.2".
    EXPECT_EQ(SaveData::Upgrade(*save), c.upgrades);
    EXPECT_EQ(save->CompatibilityVersion, "2.2");
    c.check(*save);

    game::CurrentPlatform::Flush();
    // One write however many steps ran: a profile from "1" is saved once at the end, not after
    // each step. A current profile is not written at all.
    EXPECT_EQ(_script->WritesOf("save0.json"), c.upgrades ? 1 : 0);
    if (c.upgrades)
    {
        const std::unique_ptr<SaveData> written =
            SaveData::FromJson(*ReadWholeFile(PathOf("save0.json")));
        // The file must hold the result of the last step. A save made in the middle of the chain
        // would differ from the profile in memory.
        EXPECT_EQ(written->AsJson(), save->AsJson());
    }
}

// Rows whose stored language must survive run with Japanese, for which the chain picks "EN", as
// the "1.24" row shows. If the language step ran on them by mistake, "EN" would replace the stored
// "pl-PL". A new version needs a row here, and the fixture that was current before then has to
// upgrade.
INSTANTIATE_TEST_SUITE_P(
    EveryVersion, UpgradeChainTest,
    ::testing::Values(Case{"profile-1.json", L::Spanish, true, ExpectWholeChain},
                      Case{"profile-missing-version.json", L::Spanish, true, ExpectWholeChain},
                      Case{"profile-1.1.json", L::Russian, true,
                           [](const SaveData& save)
                           {
                               // The voice volume is kept from "1.1" on, while the prestige maps
                               // are still set to zero.
                               EXPECT_EQ(save.VoiceVolume, 0.9f);
                               EXPECT_EQ(save.HeroToCurrentPrestigeMap, SIX_HEROES_AT_ZERO);
                               EXPECT_EQ(save.Language, "ru-RU");
                               EXPECT_TRUE(save.IsAutoSaveEnabled);
                           }},
                      Case{"profile-1.2.json", L::English, true,
                           [](const SaveData& save)
                           {
                               // From here the stored prestige survives. Warrior 2 and priest 1
                               // must come through unchanged.
                               EXPECT_EQ(save.HeroToCurrentPrestigeMap, STORED_PRESTIGE);
                               EXPECT_EQ(save.HeroToLastPrestigeLevelMap, STORED_LAST_PRESTIGE);
                               EXPECT_TRUE(save.HasSeenPrestigeTutorial);
                               EXPECT_EQ(save.AutoSaveFrequencyInSeconds, 30);
                           }},
                      Case{"profile-1.2-early.json", L::English, true,
                           [](const SaveData& save)
                           {
                               // The fixture names of this row and the one before both say 1.2,
                               // yet here the prestige maps end at zero and the tutorial counts as
                               // unseen.
                               EXPECT_EQ(save.HeroToCurrentPrestigeMap, SIX_HEROES_AT_ZERO);
                               EXPECT_EQ(save.HeroToLastPrestigeLevelMap, SIX_HEROES_AT_ZERO);
                               EXPECT_FALSE(save.HasSeenPrestigeTutorial);
                           }},
                      Case{"profile-1.21.json", L::English, true,
                           [](const SaveData& save)
                           {
                               EXPECT_EQ(save.AutoSaveFrequencyInSeconds, 30);
                               EXPECT_EQ(save.HeroToCurrentPrestigeMap, STORED_PRESTIGE);
                           }},
                      Case{"profile-1.22.json", L::Korean, true,
                           [](const SaveData& save)
                           {
                               EXPECT_FALSE(save.HasSeenShopTutorial);
                               EXPECT_EQ(save.Language, "ko-KR");
                           }},
                      Case{"profile-1.23.json", L::Czech, true,
                           [](const SaveData& save)
                           {
                               EXPECT_EQ(save.Language, "cs-CZ");
                               EXPECT_FALSE(save.NextLanguage);
                           }},
                      Case{"profile-1.24.json", L::Japanese, true,
                           [](const SaveData& save)
                           {
                               // No text language goes with the system language Japanese, so the
                               // profile gets "EN". The rows for Russian, Korean and Czech get
                               // their own.
                               EXPECT_EQ(save.Language, "EN");
                               EXPECT_TRUE(save.EncyclopediaSeenCards.empty());
                               EXPECT_TRUE(save.AchievementProgress.empty());
                           }},
                      Case{"profile-1.3.json", L::Japanese, true,
                           [](const SaveData& save)
                           {
                               ExpectKeptFrom13(save);
                               // The rogue's total comes from VavivoviXp, as the warrior's comes
                               // from VazivXp.
                               EXPECT_EQ(save.VavivoviXp, 75);
                               EXPECT_EQ(save.GetTotalXpForHeroClass(HeroClass::rogue), 75);
                               ExpectStepsFrom131(save);
                           }},
                      Case{"profile-1.31.json", L::Japanese, true,
                           [](const SaveData& save)
                           {
                               ExpectKeptFrom13(save);
                               // The whole chain would leave 0.4 here, so 0.2 shows that the early
                               // volume step was skipped.
                               EXPECT_EQ(save.MusicVolume, 0.2f);
                               ExpectStepsFrom131(save);
                           }},
                      Case{"profile-1.32.json", L::Japanese, true,
                           [](const SaveData& save)
                           {
                               ExpectKeptFrom13(save);
                               ExpectStepsFrom131(save);
                           }},
                      Case{"profile-1.35.json", L::Japanese, true,
                           [](const SaveData& save)
                           {
                               ExpectKeptFrom13(save);
                               ExpectStepsFrom131(save);
                           }},
                      Case{"profile-1.5.json", L::Japanese, true,
                           [](const SaveData& save)
                           {
                               ExpectKeptFrom13(save);
                               // The first row in which the player keeps GUID and name: a new
                               // identity at this point would cut a player off from the old one.
                               EXPECT_EQ(save.PlayerGuid, OLD_GUID);
                               EXPECT_EQ(save.PlayerName, "Ann");
                               // The number needs a 64-bit integer and has to come back exact.
                               // Passing through a float or a 32-bit int would change it.
                               EXPECT_EQ(save.lastModified, 637000000000000000);
                               EXPECT_TRUE(save.IsAutoSaveEnabled);
                           }},
                      Case{"profile-1.6.json", L::Japanese, true,
                           [](const SaveData& save)
                           {
                               ExpectKeptFrom13(save);
                               EXPECT_EQ(save.PlayerGuid, OLD_GUID);
                               // A stored false survives from "1.6" on, whereas the older rows
                               // that check this setting end with auto-save on.
                               EXPECT_FALSE(save.IsAutoSaveEnabled);
                           }},
                      Case{"profile-2.1.json", L::Japanese, true,
                           [](const SaveData& save)
                           {
                               EXPECT_EQ(save.VoiceVolume, 0.3f);
                               EXPECT_EQ(save.Language, "pl-PL");
                               EXPECT_EQ(save.PlayerGuid, OLD_GUID);
                               EXPECT_TRUE(save.hasSeenMarkTutorial);
                           }},
                      Case{"profile-2.2.json", L::Japanese, false,
                           [](const SaveData& save)
                           {
                               EXPECT_EQ(save.VoiceVolume, 0.3f);
                               // Nothing was upgraded or saved, so the stored text stays as it
                               // was.
                               EXPECT_EQ(save.LastUpdated, "2019-06-02T10:11:12");
                           }}),
    [](const ::testing::TestParamInfo<Case>& info)
    {
        std::string name = info.param.fixture;
        // Cuts off the five characters of ".json". GoogleTest accepts only letters, digits and
        // underscores here, so "profile-1.2-early.json" becomes "profile_1_2_early". The names
        // also have to differ from each other.
        name = name.substr(0, name.size() - 5);
        for (char& c : name)
        {
            // isalnum is undefined for negative values, which a plain char can have, hence the
            // cast.
            if (!std::isalnum(static_cast<unsigned char>(c)))
            {
                c = '_';
            }
        }
        return name;
    });

// A plain fixture, as this test takes no Case.
class UpgradeRunHistoryTest : public ProfileFixture
{
};

TEST_F(UpgradeRunHistoryTest, TheRogueStepStartsAnEmptyHistoryButKeepsOneThatExists)
{
    const std::string text = *ReadWholeFile(FIXTURES + "profile-1.24.json");

    std::unique_ptr<SaveData> save = SaveData::FromJson(text);
    SaveData::Upgrade(*save);
    game::CurrentPlatform::Flush();
    // The history starts as an empty JSON list, not as a missing or empty file.
    EXPECT_EQ(ReadWholeFile(PathOf("runs.json")), "[]\n");

    const std::string history = R"([{"Score":120,"IsVictory":true}])";
    // Written after the Flush, so nothing from the first upgrade can still land on top of it.
    WriteWholeFile(PathOf("runs.json"), history);
    // Parsed again from the old text, because the first profile is now at the current version and
    // a second Upgrade would run no step on it.
    save = SaveData::FromJson(text);
    SaveData::Upgrade(*save);
    game::CurrentPlatform::Flush();
    // Equal to the byte, without even a line break added: the existing file is not read and
    // written back.
    EXPECT_EQ(ReadWholeFile(PathOf("runs.json")), history);
}

} // namespace
