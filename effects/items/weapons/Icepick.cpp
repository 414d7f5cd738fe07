#include "effects/items/weapons/Icepick.h"

#include "effects/items/weapons/WeaponSupport.h"
#include "model/Monster.h"
#include "text/StringResource.h"
#include "text/strings/Items.h"

namespace game
{

Icepick::Icepick() = default;

Icepick::~Icepick() = default;

int Icepick::DamageAmount() const
{
    const Monster* monster = weapons::BattleMonster();
    return monster != nullptr && monster->HasBuff("Frozen") ? _bonusDamage : 0;
}

std::string Icepick::Description() const
{
    return StringResource::Format(StringResource::Items::ICEPICK_DESCRIPTION, _bonusDamage);
}

} // namespace game
