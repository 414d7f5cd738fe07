#include "profile/SaveData.h"

#include "engine/Guid.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/json/ObjectMapping.h"
#include "profile/BuildInfo.h"
#include "profile/CurrentPlatform.h"
#include "profile/ExperienceTable.h"
#include "profile/HeroClassNames.h"
#include "profile/PlayerName.h"
#include "profile/RunInProgress.h"
#include "profile/RunManager.h"
#include "profile/Storage.h"
#include "profile/TupleMapping.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <limits>
#include <utility>

namespace game
{
namespace
{

constexpr const char* STAMP_PATTERN = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
// The achievement reported when the first-run tutorial is done.
constexpr const char* COMPLETE_TUTORIAL_ACHIEVEMENT = "complete_tutorial";
// No hero gains beyond the experience of the top level, 5.
constexpr int TOP_HERO_LEVEL = 5;
// A profile without a version predates versions.
constexpr const char* FIRST_VERSION = "1";

// Every compatibility version, oldest first.
constexpr std::array<std::string_view, 15> KNOWN_VERSIONS = {
    "1",    "1.1",  "1.2", "1.21", "1.22",
    "1.23", "1.24", "1.3", "1.31", "1.32",
    "1.35", "1.5",  "1.6", "2.1",  SaveData::COMPATABILITY_VERSION,
};

// The place of a version in that list; past its end for one that is not in it.
std::size_t VersionRank(std::string_view version)
{
    return static_cast<std::size_t>(
        std::find(KNOWN_VERSIONS.begin(), KNOWN_VERSIONS.end(), version) - KNOWN_VERSIONS.begin());
}

// The members a profile has had since the version named, beyond those every version has
// written: the ones its own version steps brought in (or, for a version some profiles of which
// were written without them, the next version).
struct VersionMembers
{
    std::string_view version;
    std::array<const char*, 3> members;
};
constexpr VersionMembers MEMBERS_SINCE[] = {
    {"1.2", {"HeroToCurrentPrestigeMap", nullptr, nullptr}},
    {"1.21", {"HeroToLastPrestigeLevelMap", nullptr, nullptr}},
    {"1.22", {"AutoSaveFrequencyInSeconds", nullptr, nullptr}},
    {"1.24", {"Language", nullptr, nullptr}},
    {"1.3", {"VavivoviXp", "EncyclopediaSeenCards", "AchievementProgress"}},
    {"1.32", {"RunInBackground", nullptr, nullptr}},
    {"1.35", {"StreamerMap", nullptr, nullptr}},
    {"1.5", {"PlayerGuid", "PlayerName", nullptr}},
    {"1.6", {"IsAutoSaveEnabled", nullptr, nullptr}},
};

// The order in which a new profile lists the heroes.
constexpr std::array<HeroClass, 6> PRESTIGE_HEROES = {
    HeroClass::warrior, HeroClass::mage,        HeroClass::rogue,
    HeroClass::priest,  HeroClass::necromancer, HeroClass::hunter,
};

std::string LanguageIdFor(engine::SystemLanguage language)
{
    switch (language)
    {
    case engine::SystemLanguage::ChineseSimplified:
        return "zh-CN";
    case engine::SystemLanguage::Spanish:
        return "es-ES";
    case engine::SystemLanguage::Polish:
        return "pl-PL";
    case engine::SystemLanguage::Russian:
        return "ru-RU";
    case engine::SystemLanguage::Japanese:
        return "jp-JP";
    case engine::SystemLanguage::Korean:
        return "ko-KR";
    case engine::SystemLanguage::Czech:
        return "cs-CZ";
    default:
        return "EN";
    }
}

int* XpFieldOf(SaveData& save, HeroClass heroClass)
{
    switch (heroClass)
    {
    case HeroClass::warrior:
        return &save.VazivXp;
    case HeroClass::priest:
        return &save.VadiXp;
    case HeroClass::mage:
        return &save.RevaderivXp;
    case HeroClass::rogue:
        return &save.VavivoviXp;
    case HeroClass::necromancer:
        return &save.DevevadXp;
    case HeroClass::hunter:
        return &save.YorwenXp;
    default:
        return nullptr;
    }
}

// Added in 64 bits and capped, so a huge stored value cannot overflow.
int AddCapped(int value, int amount)
{
    const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
    return static_cast<int>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<int>::min(), ExperienceTable::TotalForLevel(TOP_HERO_LEVEL)));
}

std::shared_future<FileWriteResult> FailedWrite(std::string reason)
{
    engine::Log::Error(reason);
    std::promise<FileWriteResult> promise;
    FileWriteResult result;
    result.file = engine::FileStatus::Failure(reason);
    result.backup = engine::FileStatus::Failure(std::move(reason));
    promise.set_value(std::move(result));
    return promise.get_future().share();
}

// The version steps without a name of their own.
void SetHalfVoiceVolume(SaveData& save)
{
    save.VoiceVolume = 0.5f;
}

void ResetShopTutorial(SaveData& save)
{
    save.HasSeenShopTutorial = false;
}

void AddRunInBackgroundAndRelogTutorial(SaveData& save)
{
    SaveData::AddRunInBackgroundToggle(save);
    SaveData::RelogCompleteTutorialAchievement(save);
}

} // namespace

std::shared_future<FileWriteResult> SaveData::Save(bool immediately,
                                                   const std::optional<std::string>& filePath)
{
    PreSave();
    std::string text = AsJson();
    std::shared_future<FileWriteResult> written;
    // The slot picks the file name, so a slot outside the store could name a file no load
    // ever reads back.
    if (SlotIndex < 0 || SlotIndex >= Storage::NUM_SAVE_SLOTS)
    {
        written = FailedWrite("Refusing to save a profile for slot " + std::to_string(SlotIndex) +
                              ", which does not exist");
    }
    else
    {
        written = CurrentPlatform::WriteFile(GetFileName(SlotIndex), std::move(text));
    }
    RunInProgress::Save(immediately, filePath);
    return written;
}

std::shared_future<FileWriteResult> SaveData::SaveImmediately()
{
    return Save(true);
}

void SaveData::PreSave()
{
    LastUpdated = engine::DateTime::UtcNow().Format(STAMP_PATTERN);
    std::string version = std::string(engine::Platform::OsName()) + "|" + BuildInfo::BuildNumber() +
                          "|" + BuildInfo::CommitId();
    std::erase(version, ' ');
    VersionInfo = std::move(version);
    CompatibilityVersion = COMPATABILITY_VERSION;
}

std::string SaveData::AsJson()
{
    return engine::ToJsonText(*this, engine::JsonLayout::Pretty);
}

std::unique_ptr<SaveData> SaveData::Load(int index)
{
    return FromJson(CurrentPlatform::ReadFile(GetFileName(index)));
}

std::unique_ptr<SaveData> SaveData::FromJson(std::string_view text)
{
    std::unique_ptr<SaveData> save;
    engine::FromJsonText(text, save);
    return save;
}

std::unique_ptr<SaveData> SaveData::FromOutsideJson(std::string_view text, std::string& problem)
{
    // Members every version has written; "{}" or another program's JSON has none of them.
    static constexpr std::array<const char*, 6> ALWAYS_PRESENT = {
        "CompatibilityVersion", "SlotIndex", "MusicVolume", "SoundVolume", "VazivXp", "VadiXp",
    };
    try
    {
        const engine::JsonValue document = engine::ParseJson(text);
        if (!document.is_object())
        {
            problem = "it is not a JSON object";
            return nullptr;
        }
        for (const char* member : ALWAYS_PRESENT)
        {
            if (!document.contains(member))
            {
                problem = std::string("it has no \"") + member + "\"";
                return nullptr;
            }
        }
        const engine::JsonValue& version = document.at("CompatibilityVersion");
        if (!version.is_string() ||
            !IsKnownCompatibilityVersion(version.get_ref<const std::string&>()))
        {
            problem = "its compatibility version " + version.dump() + " is not one this game knows";
            return nullptr;
        }
        const std::string& versionText = version.get_ref<const std::string&>();
        for (const VersionMembers& added : MEMBERS_SINCE)
        {
            if (VersionRank(versionText) < VersionRank(added.version))
            {
                break;
            }
            for (const char* member : added.members)
            {
                if (member != nullptr && !document.contains(member))
                {
                    problem = std::string("it lacks $.") + member +
                              ", which a profile of version " + versionText + " has";
                    return nullptr;
                }
            }
        }
        std::unique_ptr<SaveData> save;
        engine::FromJsonValue(document, save);
        if (!save)
        {
            problem = "it holds no profile";
            return nullptr;
        }
        // The same steps a profile on disk takes at start-up: an old profile brought in whole,
        // not just stamped with today's version when it is next saved.
        ApplyVersionSteps(*save);
        return save;
    }
    catch (const std::exception& error)
    {
        problem = error.what();
        return nullptr;
    }
}

bool SaveData::IsKnownCompatibilityVersion(std::string_view version)
{
    return VersionRank(version) < KNOWN_VERSIONS.size();
}

std::string SaveData::GetFileName(int slotIndex)
{
    return "save" + std::to_string(slotIndex) + ".json";
}

std::unique_ptr<SaveData> SaveData::CreateNewSave()
{
    auto save = std::make_unique<SaveData>();
    save->VazivXp = 0;
    save->VadiXp = 0;
    save->VavivoviXp = 0;
    save->RevaderivXp = 0;
    save->DevevadXp = 0;
    save->YorwenXp = 0;
    save->MusicVolume = 0.75f;
    save->SoundVolume = 0.75f;
    save->VoiceVolume = 0.75f;
    UpgradeSaveTo1_2(*save);
    save->AutoSaveFrequencyInSeconds = 30;
    SetDefaultLanguage(*save);
    UpgradeToVavivovi(*save);
    FixNullEncyclopedia(*save);
    save->RunInBackground = false;
    RelogCompleteTutorialAchievement(*save);
    AddStreamerDictionary(*save);
    GeneratePlayerId(*save);
    save->IsAutoSaveEnabled = true;
    return save;
}

bool SaveData::Upgrade(SaveData& save)
{
    if (!ApplyVersionSteps(save))
    {
        return false;
    }
    save.SaveImmediately();
    return true;
}

bool SaveData::ApplyVersionSteps(SaveData& save)
{
    struct Step
    {
        std::string_view version;
        void (*apply)(SaveData&);
        std::string_view next;
    };
    static constexpr Step STEPS[] = {
        {"1", &SetHalfVoiceVolume, "1.1"},
        {"1.1", &UpgradeSaveTo1_2, "1.2"},
        {"1.2",
         [](SaveData& profile)
         {
             if (!profile._hasLastPrestigeLevelMap)
             {
                 UpgradeSaveTo1_2(profile);
             }
         },
         "1.21"},
        {"1.21", &UpgradeAutoSaveFrequency, "1.22"},
        {"1.22", &ResetShopTutorial, "1.23"},
        {"1.23", &SetDefaultLanguage, "1.24"},
        {"1.24", &UpgradeToVavivovi, "1.3"},
        {"1.3", &FixNullEncyclopedia, "1.31"},
        {"1.31", &AddRunInBackgroundAndRelogTutorial, "1.32"},
        {"1.32", &AddStreamerDictionary, "1.35"},
        {"1.35", &GeneratePlayerId, "1.5"},
        {"1.5", &AddAutosaveFlag, "1.6"},
    };

    const std::string version = save.CompatibilityVersion.value_or(FIRST_VERSION);
    if (version == COMPATABILITY_VERSION)
    {
        return false;
    }
    engine::Log::Info("Upgrading the profile from version " + version);
    const auto first = std::find_if(std::begin(STEPS), std::end(STEPS),
                                    [&](const Step& step) { return step.version == version; });
    for (auto step = first; step != std::end(STEPS); ++step)
    {
        step->apply(save);
        save.CompatibilityVersion = std::string(step->next);
    }
    save.CompatibilityVersion = COMPATABILITY_VERSION;
    return true;
}

std::optional<engine::DateTime> SaveData::LastUpdatedDateTime() const
{
    if (!LastUpdated)
    {
        return std::nullopt;
    }
    return engine::DateTime::ParseExact(*LastUpdated, STAMP_PATTERN);
}

std::string SaveData::LastUpdatedDateTimeAsLocalTimeString() const
{
    const std::optional<engine::DateTime> utc = LastUpdatedDateTime();
    if (!utc)
    {
        return {};
    }
    const engine::DateTime unixEpoch = *engine::DateTime::FromParts(1970, 1, 1);
    const std::time_t seconds =
        static_cast<std::time_t>((*utc - unixEpoch).Ticks() / engine::TimeSpan::TICKS_PER_SECOND);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr)
    {
        return {};
    }
    const std::optional<engine::DateTime> shown =
        engine::DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                    local.tm_hour, local.tm_min, local.tm_sec);
    if (!shown)
    {
        return {};
    }
    const engine::DateTimeFormatInfo& culture = engine::DateTimeFormatInfo::Current();
    return shown->Format(culture.shortDatePattern) + ", " + shown->Format(culture.shortTimePattern);
}

void SaveData::AddXpForHero(HeroClass heroClass, int amount)
{
    int* field = XpFieldOf(*this, heroClass);
    if (field == nullptr)
    {
        engine::Log::Warning("No experience is kept for the hero class " +
                             std::to_string(static_cast<int>(heroClass)));
        return;
    }
    int& derived = _derivedHeroToXpMap[heroClass];
    derived = AddCapped(derived, amount);
    *field = AddCapped(*field, amount);
}

int SaveData::GetTotalXpForHeroClass(HeroClass heroClass) const
{
    const auto found = _derivedHeroToXpMap.find(heroClass);
    return found == _derivedHeroToXpMap.end() ? 0 : found->second;
}

void SaveData::InitializeDerivedFields()
{
    BuildDerivedFields();
}

void SaveData::BuildDerivedFields()
{
    _derivedHeroToXpMap = {
        {HeroClass::warrior, VazivXp},       {HeroClass::priest, VadiXp},
        {HeroClass::mage, RevaderivXp},      {HeroClass::rogue, VavivoviXp},
        {HeroClass::necromancer, DevevadXp}, {HeroClass::hunter, YorwenXp},
    };
}

void SaveData::Describe(engine::ObjectMapper& m)
{
    m.Field("MusicVolume", MusicVolume);
    m.Field("SoundVolume", SoundVolume);
    m.Field("VoiceVolume", VoiceVolume);
    m.Field("AnimationSpeed", AnimationSpeed);
    m.Field("VersionInfo", VersionInfo);
    m.Field("LastUpdated", LastUpdated);
    m.Field("CompatibilityVersion", CompatibilityVersion);
    m.Field("alwaysShowMobileAttackPattern", alwaysShowMobileAttackPattern);
    m.Field("AutoSaveFrequencyInSeconds", AutoSaveFrequencyInSeconds);
    m.Field("SlotIndex", SlotIndex);
    m.Field("Language", Language);
    m.Field("NextLanguage", NextLanguage);
    m.Field("VazivXp", VazivXp);
    m.Field("VadiXp", VadiXp);
    m.Field("VavivoviXp", VavivoviXp);
    m.Field("RevaderivXp", RevaderivXp);
    m.Field("DevevadXp", DevevadXp);
    m.Field("YorwenXp", YorwenXp);
    m.Field("HeroToCurrentPrestigeMap", HeroToCurrentPrestigeMap);
    const bool hasLastPrestigeLevelMap =
        m.Field("HeroToLastPrestigeLevelMap", HeroToLastPrestigeLevelMap);
    if (m.IsReading())
    {
        _hasLastPrestigeLevelMap = hasLastPrestigeLevelMap;
    }
    m.Field("HasCompletedMainTutorial", HasCompletedMainTutorial);
    m.Field("HasSeenPoisonedTutorial", HasSeenPoisonedTutorial);
    m.Field("HasSeenBurnTutorial", HasSeenBurnTutorial);
    m.Field("HasSeenAmoredEnemyTutorial", HasSeenAmoredEnemyTutorial);
    m.Field("HasSeenStunnedEnemyTutorial", HasSeenStunnedEnemyTutorial);
    m.Field("HasSeenParryTutorial", HasSeenParryTutorial);
    m.Field("HasSeenFrozenTutorial", HasSeenFrozenTutorial);
    m.Field("HasSeenPiercingTutorial", HasSeenPiercingTutorial);
    m.Field("HasSeenQuickTutorial", HasSeenQuickTutorial);
    m.Field("HasSeenFirstMapTutorial", HasSeenFirstMapTutorial);
    m.Field("HasSeenFirstDeathTutorial", HasSeenFirstDeathTutorial);
    m.Field("HasSeenPrestigeTutorial", HasSeenPrestigeTutorial);
    m.Field("HasSeenShopTutorial", HasSeenShopTutorial);
    m.Field("EncyclopediaSeenCards", EncyclopediaSeenCards);
    m.Field("AchievementProgress", AchievementProgress);
    m.Field("RunInBackground", RunInBackground);
    m.Field("StreamerMap", StreamerMap);
    m.Field("SelectedStreamerPortraitId", SelectedStreamerPortraitId);
    m.Field("PlayerGuid", PlayerGuid);
    m.Field("PlayerName", PlayerName);
    m.Field("todaysScore", todaysScore);
    m.Field("lastModified", lastModified);
    m.Field("HasDeclinedSocialLogin", HasDeclinedSocialLogin);
    m.Field("HasSeenVavivoviOverwhelmedTutorial", HasSeenVavivoviOverwhelmedTutorial);
    m.Field("HasSeenCorruptedTutorial", HasSeenCorruptedTutorial);
    m.Field("HasSeenRegenerationTutorial", HasSeenRegenerationTutorial);
    m.Field("HasSeenVavivoviFleeTutorial", HasSeenVavivoviFleeTutorial);
    m.Field("HasSeenReplaceTutorial", HasSeenReplaceTutorial);
    m.Field("IsAutoSaveEnabled", IsAutoSaveEnabled);
    m.Field("shouldUseCloudSave", shouldUseCloudSave);
    m.Field("isChattyVelkin", isChattyVelkin);
    m.Field("isLandscape", isLandscape);
    m.Field("hasSeenMobileAttackPatternTutorial", hasSeenMobileAttackPatternTutorial);
    m.Field("explorerModePrefs", explorerModePrefs);
    m.Field("hasSeenMarkTutorial", hasSeenMarkTutorial);
    m.Field("hasSeenCompanionBasicTutorial", hasSeenCompanionBasicTutorial);
    m.Field("hasSeenCompanionLevelingTutorial", hasSeenCompanionLevelingTutorial);
    m.Field("hasSeenBleedTutorial", hasSeenBleedTutorial);
    m.Field("hasSeenTrapsTutorial", hasSeenTrapsTutorial);
    m.Field("hasSeenTagTeamTutorial", hasSeenTagTeamTutorial);
    m.Field("hasSeenPushTutorial", hasSeenPushTutorial);
    m.Field("CampaignLevelLookUp", CampaignLevelLookUp);
}

void SaveData::OnBeforeSerialize() {}

void SaveData::OnAfterDeserialize()
{
    // A name the dialog could never have stored (a file edited by hand, an import) is made to
    // keep its rule, so that a name of megabytes never reaches the screens.
    PlayerName = game::PlayerName::Clean(PlayerName);
    BuildDerivedFields();
}

// ---------------------------------------------------------------------------------------------
// Version steps

void SaveData::UpgradeSaveTo1_2(SaveData& save)
{
    save.HeroToCurrentPrestigeMap.clear();
    save.HeroToLastPrestigeLevelMap.clear();
    for (HeroClass hero : PRESTIGE_HEROES)
    {
        save.HeroToCurrentPrestigeMap[hero] = 0;
        save.HeroToLastPrestigeLevelMap[hero] = 0;
    }
    save._hasLastPrestigeLevelMap = true;
    save.HasSeenPrestigeTutorial = false;
}

void SaveData::UpgradeAutoSaveFrequency(SaveData& save)
{
    save.AutoSaveFrequencyInSeconds = 30;
}

void SaveData::SetDefaultLanguage(SaveData& save)
{
    save.Language = LanguageIdFor(CurrentPlatform::GetSystemLanguage());
    save.NextLanguage.reset();
}

void SaveData::UpgradeToVavivovi(SaveData& save)
{
    // A run history that is already there is kept: this step runs for every new profile too,
    // including the one that replaces an unreadable profile, and the history is not the
    // profile's to throw away.
    if (!CurrentPlatform::FileExists(RunManager::FILE_NAME))
    {
        RunManager::CreateEmpty();
    }
    save.EncyclopediaSeenCards.clear();
    save.AchievementProgress.clear();
}

void SaveData::FixNullEncyclopedia(SaveData& /*save*/)
{
    // The encyclopedia and achievement maps are never absent here: a profile read without them
    // holds empty ones.
}

void SaveData::AddRunInBackgroundToggle(SaveData& save)
{
    save.RunInBackground = false;
}

void SaveData::RelogCompleteTutorialAchievement(SaveData& save)
{
    save.AchievementProgress.erase(COMPLETE_TUTORIAL_ACHIEVEMENT);
}

void SaveData::AddStreamerDictionary(SaveData& save)
{
    save.StreamerMap.clear();
    save.SelectedStreamerPortraitId.reset();
}

void SaveData::GeneratePlayerId(SaveData& save)
{
    save.PlayerGuid = engine::NewGuid();
    save.PlayerName = CurrentPlatform::GetUsername();
    save.lastModified = engine::DateTime::UtcNow().Ticks();
}

void SaveData::AddAutosaveFlag(SaveData& save)
{
    save.IsAutoSaveEnabled = true;
}

} // namespace game
