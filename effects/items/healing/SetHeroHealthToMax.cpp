#include "effects/items/healing/SetHeroHealthToMax.h"

#include "core/Provider.h"
#include "core/Stat.h"
#include "effects/base/EffectContext.h"
#include "model/Hero.h"

namespace game
{

SetHeroHealthToMax::SetHeroHealthToMax() = default;

SetHeroHealthToMax::~SetHeroHealthToMax() = default;

void SetHeroHealthToMax::Apply()
{
    const Provider* provider = ProviderOf(GetTile());
    Hero* hero = provider != nullptr ? provider->GetHero() : nullptr;
    if (hero != nullptr && hero->Hp != nullptr)
    {
        hero->Hp->SetToMax();
    }
}

} // namespace game
