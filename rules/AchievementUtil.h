#pragma once

#include "profile/HeroClass.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game
{

// The achievements' local ids and the tables that name them: the boss whose defeat earns one,
// the hero whose win earns one, and each platform's own spelling of the ids.
class AchievementUtil
{
public:
    static constexpr const char* DEFEAT_BRAMBLE = "defeat_bramble";
    static constexpr const char* DEFEAT_CALACAS = "defeat_calacas";
    static constexpr const char* DEFEAT_DRAGON = "defeat_dragon";
    static constexpr const char* DEFEAT_ELMER = "defeat_elmer";
    static constexpr const char* DEFEAT_EXILE = "defeat_exile";
    static constexpr const char* DEFEAT_GHOSTKING = "defeat_ghostking";
    static constexpr const char* DEFEAT_ITCHITAH = "defeat_itchitah";
    static constexpr const char* DEFEAT_SWAMPALINA = "defeat_swampalina";
    static constexpr const char* DEFEAT_VODUVAVO = "defeat_voduvavo";
    static constexpr const char* DEFEAT_WAGGU = "defeat_waggu";
    static constexpr const char* DEFEAT_CARDOSO = "defeat_cardoso";
    static constexpr const char* WIN_VAZIV = "win_vaziv";
    static constexpr const char* WIN_REVADERIV = "win_revaderiv";
    static constexpr const char* WIN_VAVIVOVI = "win_vavivovi";
    static constexpr const char* WIN_DEVEVAD = "win_devevad";
    static constexpr const char* WIN_VADI = "win_vadi";
    static constexpr const char* WIN_YORWEN = "win_yorwen";
    static constexpr const char* TUTORIAL_COMPLETE = "complete_tutorial";
    static constexpr const char* LOOT_HOARDER = "loot_hoarder";
    static constexpr const char* ASCENSION_VICTORY = "ascension_victory";

    static constexpr const char* NO_ID_MESSAGE = "No achievement ID found for ";

    // A platform's spelling of the local ids; the base knows none.
    class AchievementIds
    {
    public:
        virtual ~AchievementIds() = default;
        std::string TutorialComplete() const { return TUTORIAL_COMPLETE; }
        std::string AscensionVictory() const { return ASCENSION_VICTORY; }
        std::map<std::string, std::string> LocalIdToPlatformMap;
    };
    // Every local id as itself.
    class Steam final : public AchievementIds
    {
    public:
        Steam();
    };
    // Every local id as itself, but the finished tutorial under the store's own name.
    class Ios final : public AchievementIds
    {
    public:
        Ios();
    };
    class TapTap final : public AchievementIds
    {
    };
    // There is no set for the Android store: its ids are the ones a store listing registers,
    // and this game has no listing there. Every report sends the local id in any case.

    // The boss tile ids with an achievement, in table order.
    static const std::vector<std::pair<std::string, std::string>>& BossIdToAchievementIdMap();
    static const std::map<HeroClass, std::string>& HeroIdToAchievementIdMap();
    // All local ids the game knows.
    static const std::vector<std::string>& LocalIds();

    // The achievement of defeating the boss, or none, logged, for a boss without one.
    static std::optional<std::string> GetAchivementIdForBoss(const std::string& id);
    // The achievement of winning with the class, or none, logged, for a class without one.
    static std::optional<std::string> GetAchivementIdForHero(HeroClass heroClass);
    static std::unique_ptr<AchievementIds> Ids();
};

} // namespace game
