#include "effects/items/armor/HolyShield.h"

#include "effects/items/weapons/WeaponSupport.h"
#include "engine/Log.h"

namespace game
{

HolyShield::HolyShield() = default;

HolyShield::~HolyShield() = default;

void HolyShield::OnAttackBlocked()
{
    engine::Log::Info("attack blocked in holy shield!!");
    weapons::HealHero(HEAL_AMOUNT, nullptr);
}

} // namespace game
