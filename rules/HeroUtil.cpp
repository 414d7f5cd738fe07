#include "rules/HeroUtil.h"

#include "core/Provider.h"
#include "effects/engine/Effect.h"
#include "model/Belt.h"
#include "model/Buff.h"
#include "model/Hero.h"
#include "model/ProviderShortcuts.h"
#include "model/Tile.h"
#include "model/Unit.h"
#include "rules/BeltManager.h"
#include "rules/Trait.h"

#include <algorithm>
#include <cmath>

namespace game
{

std::vector<std::shared_ptr<Tile>> HeroUtil::EquippedArmor(const Belt* belt)
{
    std::vector<std::shared_ptr<Tile>> armor;
    if (belt == nullptr)
    {
        return armor;
    }
    for (const auto& tile : belt->SelectedTiles())
    {
        const auto& effects = tile->EffectsReadOnly();
        if (std::any_of(effects.begin(), effects.end(),
                        [](const auto& effect) { return effect->BlockAdded() > 0; }))
        {
            armor.push_back(tile);
        }
    }
    return armor;
}

int HeroUtil::EquippedArmorAmount(Provider* context)
{
    int total = 0;
    const BeltManager* manager = context != nullptr ? context->Get<BeltManager>() : nullptr;
    for (const auto& tile : EquippedArmor(manager != nullptr ? manager->CurrentBelt() : nullptr))
    {
        for (const auto& effect : tile->EffectsReadOnly())
        {
            total += effect->BlockAdded();
        }
    }
    if (const Hero* hero = ProviderHero(context))
    {
        for (const auto& buff : hero->SafeBuffList())
        {
            total += buff->BlockAdded();
        }
        for (const auto& perk : hero->SafePerks())
        {
            if (perk != nullptr && perk->Effect != nullptr)
            {
                total += perk->Effect->BlockAdded();
            }
        }
    }
    return total;
}

int HeroUtil::CalculateArmorAfterBuffs(int baseArmor, const Hero& hero)
{
    double armor = baseArmor;
    for (const auto& buff : hero.SafeBuffList())
    {
        armor *= buff->ArmorMultiplier();
    }
    return static_cast<int>(std::ceil(armor));
}

bool HeroUtil::HasStealth(const Unit* unit)
{
    if (unit == nullptr)
    {
        return false;
    }
    const auto buffs = unit->SafeBuffList();
    return std::any_of(buffs.begin(), buffs.end(),
                       [](const auto& buff) { return buff->HasStealth(); });
}

} // namespace game
