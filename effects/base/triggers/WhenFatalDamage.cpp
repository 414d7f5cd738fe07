#include "effects/base/triggers/WhenFatalDamage.h"

#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "model/CurrentRun.h"
#include "model/Hero.h"

#include <utility>

namespace game
{

WhenFatalDamage::WhenFatalDamage() = default;

WhenFatalDamage::WhenFatalDamage(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenFatalDamage::~WhenFatalDamage() = default;

void WhenFatalDamage::OnFatalDamage()
{
    const Provider* provider = ProviderOf(GetTile());
    const Hero* hero = provider != nullptr ? provider->GetHero() : nullptr;
    if (hero != nullptr && hero->CurrentHp() <= 0)
    {
        FirePlain();
    }
}

bool WhenFatalDamage::CanThisTileActivate(game::Tile* tile) const
{
    if (tile != nullptr || OnTriggerEffect == nullptr || CurrentRun::Dungeon() == nullptr)
    {
        return true;
    }
    return OnTriggerEffect->CanThisTileActivate(nullptr);
}

} // namespace game
