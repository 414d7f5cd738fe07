#include "effects/items/weapons/DragonPaw.h"

#include "effects/items/weapons/WeaponSupport.h"
#include "model/Monster.h"
#include "text/StringResource.h"
#include "text/strings/Items.h"

namespace game
{

DragonPaw::DragonPaw() = default;

DragonPaw::~DragonPaw() = default;

void DragonPaw::OnHeroFinishedAttack()
{
    const Monster* monster = weapons::BattleMonster();
    if (monster != nullptr && monster->HasBuff("Burn"))
    {
        weapons::HealHero(HEAL_AMOUNT, GetTile());
    }
}

std::string DragonPaw::Description() const
{
    return StringResource::Format(StringResource::Items::DRAGON_PAW_DESCRIPTION, HEAL_AMOUNT);
}

} // namespace game
