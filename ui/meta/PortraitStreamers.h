#pragma once

#include "profile/FileWriteResult.h"

#include <future>
#include <optional>
#include <string>
#include <vector>

namespace game
{

class SaveData;

// One portrait the player may hang behind the main menu in place of the default one.
struct Streamer
{
    // The key of the portrait in the profile's unlock map and in its selection.
    std::string Id;
    std::string Name;
    std::string Description;
    // Sprite keys of the core interface pack: the portrait and its blurred copy.
    std::string SpriteName;
    std::string BlurredSpriteName;
    // The outside link shown under the portrait; empty when none may be opened.
    std::string Url;
    std::string Quote;
};

// The table of portraits, and what unlocking and selecting one does to the profile.
class Streamers
{
public:
    // The experience every hero is raised to by the settings' unlock-all entry: the top level.
    static constexpr int TOP_HERO_XP = 2550;
    static constexpr const char* FEATURED_ID = "featured";

    // The table, its texts in the language in use.
    static std::vector<Streamer> AllStreamers();
    // The first record with the id, or none (also for no id).
    static std::optional<Streamer> StreamerById(const std::optional<std::string>& id);
    static bool IsUnlocked(const SaveData& save, const Streamer& record);
    // The portrait the menu shows: the selected record, or none for the default portrait (also
    // when the selected id names no record).
    static std::optional<Streamer> Selected(const SaveData& save);

    // Shows the selected portrait (or the default one) on the menu photo and on the narrator's
    // wall, the sharp picture and its blurred copy.
    static void SyncBackgroundPortrait();

    // Makes the record the selected portrait and, when it was locked, unlocks it and saves the
    // profile and the run. Whether it was newly unlocked.
    static bool UnlockAndSelect(SaveData& save, const Streamer& record);
    // "<name> unlocked! "<quote>"".
    static std::string UnlockedToast(const Streamer& record);
    // Sets each of the six heroes' experience to the top (a hero above it ends there too),
    // rebuilds the derived experience map and writes the profile at once; the write's end.
    static std::shared_future<FileWriteResult> RaiseEveryHero(SaveData& save);
};

} // namespace game
