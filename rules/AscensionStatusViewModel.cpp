#include "rules/AscensionStatusViewModel.h"

#include "profile/SaveData.h"
#include "profile/Storage.h"

namespace game
{
namespace
{

int LevelIn(const std::map<HeroClass, int>* levels, HeroClass heroClass)
{
    if (levels == nullptr)
    {
        return 0;
    }
    const auto found = levels->find(heroClass);
    return found != levels->end() ? found->second : 0;
}

} // namespace

AscensionStatusViewModel AscensionStatusViewModel::FromActiveSave()
{
    if (!Storage::HasInstance() || Storage::Instance().ActiveSave == nullptr)
    {
        return {nullptr, nullptr};
    }
    return FromSave(*Storage::Instance().ActiveSave);
}

AscensionStatusViewModel AscensionStatusViewModel::FromSave(const SaveData& save)
{
    return {&save.HeroToCurrentPrestigeMap, &save.HeroToLastPrestigeLevelMap};
}

int AscensionStatusViewModel::CurrentPrestigeLevelForHero(HeroClass heroClass) const
{
    return LevelIn(_currentPrestigeLevel, heroClass);
}

int AscensionStatusViewModel::LastSelectedPrestigeLevel(HeroClass heroClass) const
{
    return LevelIn(_lastChosenPrestigeLevel, heroClass);
}

} // namespace game
