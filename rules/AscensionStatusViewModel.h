#pragma once

#include "core/ViewModel.h"
#include "profile/HeroClass.h"

#include <map>

namespace game
{

class SaveData;

// What the profile says of each hero's prestige: the highest level the class has unlocked and
// the level last chosen for it. It reads the profile's own maps, so it follows them as they
// change; a hero the profile does not list (or no profile at all) stands at level 0.
class AscensionStatusViewModel final : public ViewModel
{
public:
    AscensionStatusViewModel(const std::map<HeroClass, int>* currentPrestigeLevel,
                             const std::map<HeroClass, int>* lastChosenPrestigeLevel)
        : _currentPrestigeLevel(currentPrestigeLevel),
          _lastChosenPrestigeLevel(lastChosenPrestigeLevel)
    {
    }

    // Over the active profile; empty when none is loaded.
    static AscensionStatusViewModel FromActiveSave();
    static AscensionStatusViewModel FromSave(const SaveData& save);

    int CurrentPrestigeLevelForHero(HeroClass heroClass) const;
    int LastSelectedPrestigeLevel(HeroClass heroClass) const;

private:
    const std::map<HeroClass, int>* _currentPrestigeLevel;
    const std::map<HeroClass, int>* _lastChosenPrestigeLevel;
};

} // namespace game
