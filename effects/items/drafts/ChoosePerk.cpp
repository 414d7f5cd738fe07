#include "effects/items/drafts/ChoosePerk.h"

#include "engine/Log.h"
#include "model/Trait.h"
#include "presenters/BetweenDungeonScreens.h"
#include "profile/Analytics.h"
#include "rules/PerkUtil.h"

#include <memory>

namespace game
{

ChoosePerk::ChoosePerk() = default;

ChoosePerk::~ChoosePerk() = default;

void ChoosePerk::Apply()
{
    BetweenDungeonScreens::Get().ShowPerkSelection([] {}, [] {});
}

void ChoosePerk::TakePerk(const Trait& chosen)
{
    std::shared_ptr<Trait> perk = chosen.Copy();
    PerkUtil::AcquirePerkForCurrentHero(perk);
    Effect::NotifyPerkAcquired(perk.get());
    Analytics::LogPerkSelected(perk->Id);
}

} // namespace game
