#include "effects/items/weapons/GoliathSlayer.h"

#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Monster.h"

namespace game
{

GoliathSlayer::GoliathSlayer() = default;

GoliathSlayer::GoliathSlayer(int baseDamage, int bonusDamage)
    : _baseDamage(baseDamage), _bonusDamage(bonusDamage)
{
    _isPiercing = true;
    _damageAmount = actions::Constant(baseDamage);
}

GoliathSlayer::~GoliathSlayer() = default;

void GoliathSlayer::Describe(engine::ObjectMapper& mapper)
{
    DirectDamage::Describe(mapper);
    mapper.Field("_baseDamage", _baseDamage);
    mapper.Field("_bonusDamage", _bonusDamage);
}

int GoliathSlayer::GetDirectDamage(Monster* target) const
{
    const int base = _damageAmount != nullptr ? DirectDamage::GetDirectDamage(target) : _baseDamage;
    return target != nullptr && target->IsBoss ? base + _bonusDamage : base;
}

} // namespace game
