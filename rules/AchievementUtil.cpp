#include "rules/AchievementUtil.h"

#include "engine/Log.h"
#include "profile/HeroClassNames.h"

#include <algorithm>

namespace game
{

AchievementUtil::Steam::Steam()
{
    for (const std::string& id : LocalIds())
    {
        LocalIdToPlatformMap[id] = id;
    }
}

AchievementUtil::Ios::Ios()
{
    for (const std::string& id : LocalIds())
    {
        LocalIdToPlatformMap[id] = id;
    }
    LocalIdToPlatformMap[TUTORIAL_COMPLETE] = "graduation_day";
}

const std::vector<std::pair<std::string, std::string>>& AchievementUtil::BossIdToAchievementIdMap()
{
    static const std::vector<std::pair<std::string, std::string>> map = {
        {"Bramble", DEFEAT_BRAMBLE},   {"SkeletonKing", DEFEAT_CALACAS},
        {"Dragon", DEFEAT_DRAGON},     {"Elmer", DEFEAT_ELMER},
        {"TheExile", DEFEAT_EXILE},    {"GhostKing", DEFEAT_GHOSTKING},
        {"Itchitah", DEFEAT_ITCHITAH}, {"Swampalina", DEFEAT_SWAMPALINA},
        {"Voduvavo", DEFEAT_VODUVAVO}, {"GobloidKing", DEFEAT_WAGGU},
        {"Cardoso", DEFEAT_CARDOSO},
    };
    return map;
}

const std::map<HeroClass, std::string>& AchievementUtil::HeroIdToAchievementIdMap()
{
    static const std::map<HeroClass, std::string> map = {
        {HeroClass::warrior, WIN_VAZIV},  {HeroClass::mage, WIN_REVADERIV},
        {HeroClass::rogue, WIN_VAVIVOVI}, {HeroClass::necromancer, WIN_DEVEVAD},
        {HeroClass::priest, WIN_VADI},    {HeroClass::hunter, WIN_YORWEN},
    };
    return map;
}

const std::vector<std::string>& AchievementUtil::LocalIds()
{
    static const std::vector<std::string> ids = []
    {
        std::vector<std::string> all;
        for (const auto& [boss, id] : BossIdToAchievementIdMap())
        {
            all.push_back(id);
        }
        for (const auto& [heroClass, id] : HeroIdToAchievementIdMap())
        {
            all.push_back(id);
        }
        for (const char* id : {TUTORIAL_COMPLETE, LOOT_HOARDER, ASCENSION_VICTORY, "parry_attack",
                               "knife_through_butter", "good_medicine", "poison_enemy",
                               "two_axe_zero_problem", "whats_yours_is_mine", "sleep_my_child",
                               "shocking", "the_old_switcheroo", "every_day_im_hustling",
                               "lady_lancelot", "trapper", "the_mighty_vido", "loyal_companion"})
        {
            all.emplace_back(id);
        }
        return all;
    }();
    return ids;
}

std::optional<std::string> AchievementUtil::GetAchivementIdForBoss(const std::string& id)
{
    const auto& map = BossIdToAchievementIdMap();
    const auto found = std::find_if(map.begin(), map.end(),
                                    [&id](const auto& entry) { return entry.first == id; });
    if (found == map.end())
    {
        engine::Log::Error(NO_ID_MESSAGE + id);
        return std::nullopt;
    }
    return found->second;
}

std::optional<std::string> AchievementUtil::GetAchivementIdForHero(HeroClass heroClass)
{
    const auto& map = HeroIdToAchievementIdMap();
    const auto found = map.find(heroClass);
    if (found == map.end())
    {
        engine::Log::Error(NO_ID_MESSAGE + HeroClassName(heroClass));
        return std::nullopt;
    }
    return found->second;
}

std::unique_ptr<AchievementUtil::AchievementIds> AchievementUtil::Ids()
{
    return std::make_unique<TapTap>();
}

} // namespace game
