#pragma once

#include "model/DamageType.h"

namespace game
{

class Unit;

// The damage formulas of a blow.
class BattleCalculator
{
public:
    struct DamageTaken
    {
        // What the defender finally loses.
        int finalDamage = 0;
        // What is left after block, before armour; the defender's TakeDamage receives this.
        int postBlockDamage = 0;
    };

    // The defender's buffs adjust the damage; block absorbs it unless the blow pierces (an
    // attacker without a piercing attack still meets block, except with poison and thorns);
    // armour then absorbs what an attacker without a piercing attack deals, except poison.
    static DamageTaken CalculateActualDamageTaken(const Unit& defender, const Unit* attacker,
                                                  int damage, bool isPiercing, DamageType type);
};

} // namespace game
