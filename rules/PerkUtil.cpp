#include "rules/PerkUtil.h"

#include "audio/Sounds.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Processor.h"
#include "model/Trait.h"
#include "profile/HeroClassNames.h"

#include <algorithm>
#include <utility>

namespace game
{

std::vector<std::shared_ptr<Trait>> PerkUtil::PerkListForHero(HeroClass heroClass)
{
    return PerkListForHero(heroClass, Catalogue::Get().AllTraits());
}

std::vector<std::shared_ptr<Trait>>
PerkUtil::PerkListForHero(HeroClass heroClass, const std::vector<std::shared_ptr<Trait>>& catalogue)
{
    std::vector<std::shared_ptr<Trait>> perks;
    for (const auto& perk : catalogue)
    {
        if (perk == nullptr || perk->IsStartingPerk)
        {
            continue;
        }
        const std::string& classes = perk->IncludedClasses;
        if (classes.empty() || classes.find(HeroClassName(heroClass)) != std::string::npos)
        {
            perks.push_back(perk);
        }
    }
    return perks;
}

void PerkUtil::AcquirePerkForCurrentHero(std::shared_ptr<Trait> perk)
{
    GameState* meta = CurrentRun::Meta();
    if (perk == nullptr || meta == nullptr || meta->Hero == nullptr)
    {
        return;
    }
    Sounds::PlaySound(Sounds::ACQUIRE_PERK);
    meta->Hero->Perks.push_back(perk);
    if (perk->Processor != nullptr)
    {
        perk->Processor->OnPerkAcquired();
    }
    meta->RemovePerkFromAvailableList(*perk);
}

} // namespace game
