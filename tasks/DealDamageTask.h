#pragma once

#include "model/DamageType.h"

namespace game
{

class Unit;

// Immediate damage from one unit (or from nothing, such as poison) to another.
class DealDamageTask
{
public:
    // The defender takes what is left after block (an attacker with a piercing attack makes the
    // blow pierce); a blow wholly absorbed by block is reported to the defender; with
    // processDeath a defender left at 0 hit points starts its death.
    static void Execute(Unit* defender, Unit* attacker, int damageAmount, bool isPiercing,
                        DamageType damageType, bool processDeath);
    // The unit's flat bonuses (and in a battle the battle monster's bonus for its opponent),
    // then the damage factor of the unit's buffs, truncated.
    static int CalculateDamageDealtAfterBuffs(const Unit& unit, int damage);
};

} // namespace game
