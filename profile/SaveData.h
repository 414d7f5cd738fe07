#pragma once

#include "core/Tuple.h"
#include "engine/DateTime.h"
#include "engine/json/RawJson.h"
#include "profile/DailyScore.h"
#include "profile/FileWriteResult.h"
#include "profile/HeroClass.h"

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{
class ObjectMapper;
}

namespace game
{

// The player's profile: settings, experience and prestige per hero, tutorial and tip flags, the
// tiles seen for the encyclopedia, achievement progress, portraits, the player's id and name,
// today's daily-challenge score and the last custom-run settings. It lives in "save0.json",
// slot 0, and is read and changed on the main thread only; saving turns it into text there and
// hands the text to the background writer.
//
// The members are public because the settings, tips and screens read and write them directly;
// every change is followed by Save or SaveImmediately.
class SaveData
{
public:
    static constexpr const char* COMPATABILITY_VERSION = "2.2";
    // The device preference that holds the screen orientation.
    static constexpr const char* PlayerPrefIsLandscape = "isLandscape";

    // Writes the stamps, hands the profile to the background writer as "save<SlotIndex>.json",
    // and asks for a save of the run in progress. A mapping failure is thrown and nothing is
    // written; the future reports how the write itself ended.
    std::shared_future<FileWriteResult> Save(bool immediately,
                                             const std::optional<std::string>& filePath = {});
    std::shared_future<FileWriteResult> SaveImmediately();
    void PreSave();
    // The profile as pretty JSON; a mapping failure is thrown.
    std::string AsJson();

    // Reads and maps "save<index>.json": none when the file holds JSON null. Throws when the file
    // is missing or unreadable, or its text is not a profile.
    static std::unique_ptr<SaveData> Load(int index);
    // The profile in a JSON text (a file, the cloud, an import): none for null; throws
    // engine::JsonMappingError for anything that is not a profile.
    static std::unique_ptr<SaveData> FromJson(std::string_view text);
    // A profile that comes from outside to replace this one (an import): it must read as a
    // profile of this game, a JSON object with the members every profile has had since the first
    // version, a compatibility version this game knows and the members a profile of that version
    // has, else none with the reason (the missing member's path) in problem. It is brought to the
    // current version by the version steps a profile on disk takes at start-up.
    static std::unique_ptr<SaveData> FromOutsideJson(std::string_view text, std::string& problem);
    // Whether a profile of that compatibility version can be brought up to date.
    static bool IsKnownCompatibilityVersion(std::string_view version);
    static std::string GetFileName(int slotIndex);
    static std::unique_ptr<SaveData> CreateNewSave();

    // Brings a profile written by an older version up to date, one version step after the
    // other, and saves it at once; a profile that is current is left alone. Answers whether it
    // upgraded.
    static bool Upgrade(SaveData& save);
    // The version steps of Upgrade alone, without the save.
    static bool ApplyVersionSteps(SaveData& save);

    // "LastUpdated" read back; none when it is missing or malformed.
    std::optional<engine::DateTime> LastUpdatedDateTime() const;
    // That moment in local time, in the current culture's short date and short time patterns
    // joined by ", "; empty without a stamp.
    std::string LastUpdatedDateTimeAsLocalTimeString() const;

    // Adds to one of the six heroes' experience, capped at the top level's total.
    void AddXpForHero(HeroClass heroClass, int amount);
    int GetTotalXpForHeroClass(HeroClass heroClass) const;
    void InitializeDerivedFields();
    void BuildDerivedFields();

    void Describe(engine::ObjectMapper& mapper);
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    // The version steps, each on a given profile.
    static void UpgradeSaveTo1_2(SaveData& save);
    static void UpgradeAutoSaveFrequency(SaveData& save);
    static void SetDefaultLanguage(SaveData& save);
    static void UpgradeToVavivovi(SaveData& save);
    static void FixNullEncyclopedia(SaveData& save);
    static void AddRunInBackgroundToggle(SaveData& save);
    static void RelogCompleteTutorialAchievement(SaveData& save);
    static void AddStreamerDictionary(SaveData& save);
    static void GeneratePlayerId(SaveData& save);
    static void AddAutosaveFlag(SaveData& save);

    float MusicVolume = 0.0f;
    float SoundVolume = 0.0f;
    float VoiceVolume = 0.0f;
    float AnimationSpeed = 1.3f;
    std::optional<std::string> VersionInfo;
    std::optional<std::string> LastUpdated;
    std::optional<std::string> CompatibilityVersion;
    bool alwaysShowMobileAttackPattern = false;
    int AutoSaveFrequencyInSeconds = 0;
    int SlotIndex = 0;
    std::string Language;
    std::optional<std::string> NextLanguage;
    int VazivXp = 0;
    int VadiXp = 0;
    int VavivoviXp = 0;
    int RevaderivXp = 0;
    int DevevadXp = 0;
    int YorwenXp = 0;
    std::map<HeroClass, int> HeroToCurrentPrestigeMap;
    std::map<HeroClass, int> HeroToLastPrestigeLevelMap;
    bool HasCompletedMainTutorial = false;
    bool HasSeenPoisonedTutorial = false;
    bool HasSeenBurnTutorial = false;
    bool HasSeenAmoredEnemyTutorial = false;
    bool HasSeenStunnedEnemyTutorial = false;
    bool HasSeenParryTutorial = false;
    bool HasSeenFrozenTutorial = false;
    bool HasSeenPiercingTutorial = false;
    bool HasSeenQuickTutorial = false;
    bool HasSeenFirstMapTutorial = false;
    bool HasSeenFirstDeathTutorial = false;
    bool HasSeenPrestigeTutorial = false;
    bool HasSeenShopTutorial = false;
    std::map<std::string, bool> EncyclopediaSeenCards;
    std::map<std::string, int> AchievementProgress;
    bool RunInBackground = false;
    std::map<std::string, bool> StreamerMap;
    std::optional<std::string> SelectedStreamerPortraitId;
    std::string PlayerGuid;
    std::string PlayerName;
    // That day's daily seed and the score record.
    std::optional<Tuple<int, DailyScore>> todaysScore;
    // In 100-nanosecond ticks since the year 1, UTC.
    std::int64_t lastModified = 0;
    bool HasDeclinedSocialLogin = false;
    bool HasSeenVavivoviOverwhelmedTutorial = false;
    bool HasSeenCorruptedTutorial = false;
    bool HasSeenRegenerationTutorial = false;
    bool HasSeenVavivoviFleeTutorial = false;
    bool HasSeenReplaceTutorial = false;
    bool IsAutoSaveEnabled = false;
    bool shouldUseCloudSave = true;
    bool isChattyVelkin = true;
    bool isLandscape = false;
    bool hasSeenMobileAttackPatternTutorial = false;
    // The settings of the last custom run, kept as read until the custom-run rules map them.
    engine::RawJson explorerModePrefs;
    bool hasSeenMarkTutorial = false;
    bool hasSeenCompanionBasicTutorial = false;
    bool hasSeenCompanionLevelingTutorial = false;
    bool hasSeenBleedTutorial = false;
    bool hasSeenTrapsTutorial = false;
    bool hasSeenTagTeamTutorial = false;
    bool hasSeenPushTutorial = false;

    // The last campaign location reached per hero class; a class without an entry has reached
    // none (0).
    std::map<HeroClass, int> CampaignLevelLookUp;

private:
    // Not saved: each hero's experience, rebuilt from the six experience members.
    std::map<HeroClass, int> _derivedHeroToXpMap;
    // Whether "HeroToLastPrestigeLevelMap" holds a map: one old version added it late, and its
    // upgrade step runs only for profiles without it.
    bool _hasLastPrestigeLevelMap = false;
};

} // namespace game
