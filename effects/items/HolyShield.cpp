/*
 * Heals the hero by HEAL_AMOUNT on every blocked attack it is told of, keeping no count between
 * blocks.
 */
#include "effects/items/HolyShield.h"

#include "effects/items/WeaponSupport.h"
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
