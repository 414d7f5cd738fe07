#include "audio/Sounds.h"
#include "core/View.h"
#include "model/Unit.h"
#include "model/buffs/StealthBuff.h"
#include "rules/BeltUtil.h"

namespace game
{

StealthBuff::StealthBuff()
{
    Id = "StealthBuff";
    IsStackable = false;
}

int StealthBuff::FlatDamageDealt() const
{
    return DAMAGE_BONUS + (BeltUtil::HasEquippedWeapon() ? WEAPON_BONUS : 0);
}

void StealthBuff::AfterAttack()
{
    const auto keepAlive = weak_from_this().lock();
    Sounds::PlaySound(Sounds::LOSE_STEALTH);
    Unit* unit = GetUnit();
    if (unit == nullptr)
    {
        return;
    }
    unit->RemoveBuff(this);
    if (unit->View() != nullptr)
    {
        unit->View()->Sync();
    }
}

} // namespace game
