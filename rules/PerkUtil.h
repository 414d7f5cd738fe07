#pragma once

#include "profile/HeroClass.h"

#include <memory>
#include <vector>

namespace game
{

class Trait;

// The perks a hero class may be offered, and taking one.
class PerkUtil
{
public:
    // The catalogue's perks, in catalogue order, that are not starting perks and are open to
    // the class (an empty class list opens a perk to every class).
    static std::vector<std::shared_ptr<Trait>> PerkListForHero(HeroClass heroClass);
    static std::vector<std::shared_ptr<Trait>>
    PerkListForHero(HeroClass heroClass, const std::vector<std::shared_ptr<Trait>>& catalogue);
    // The run hero takes the perk: its sound, the perk's processor hears it, and the perk is no
    // longer on offer in this run.
    static void AcquirePerkForCurrentHero(std::shared_ptr<Trait> perk);
};

} // namespace game
