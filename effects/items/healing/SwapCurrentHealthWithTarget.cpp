#include "effects/items/healing/SwapCurrentHealthWithTarget.h"

#include "core/GlobalProvider.h"
#include "core/Provider.h"
#include "core/Stat.h"
#include "effects/base/EffectContext.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "model/Unit.h"

namespace game
{

SwapCurrentHealthWithTarget::SwapCurrentHealthWithTarget() = default;

SwapCurrentHealthWithTarget::~SwapCurrentHealthWithTarget() = default;

bool SwapCurrentHealthWithTarget::Apply(game::Tile* target)
{
    Unit* unit = target != nullptr ? target->AsUnit() : nullptr;
    Stat* targetHp = unit != nullptr ? unit->GetHp() : nullptr;
    const Provider* provider = ProviderOf(GetTile());
    if (provider == nullptr)
    {
        provider = &GlobalProvider::Provider();
    }
    Hero* hero = provider->GetHero();
    if (targetHp == nullptr || hero == nullptr || hero->Hp == nullptr)
    {
        return false;
    }
    // Both are read before either changes.
    const int heroCurrent = hero->Hp->Current();
    const int targetCurrent = targetHp->Current();
    hero->Hp->Set(targetCurrent);
    targetHp->Set(heroCurrent);
    Effect::NotifyTileUsed(GetTile());
    return true;
}

} // namespace game
