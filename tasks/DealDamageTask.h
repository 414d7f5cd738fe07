#pragma once

#include "core/Task.h"
#include "model/DamageType.h"

namespace game
{

class Unit;

// Every loss of hit points goes through here: blows, thorns, self-damage, poison, and the
// damage of items and abilities. Most callers use Execute, which acts at once; the task form
// does the same in its turn on the timeline.
class DealDamageTask : public Task
{
public:
    DealDamageTask(Unit* defender, Unit* attacker, int damageAmount, DamageType damageType);

    // Never lets an exception out: it is logged and the task completes.
    void Play() override;

    // The defender takes what is left after block (an attacker with a piercing attack makes the
    // blow pierce) and its own armour does the rest; the final amount shows as "-N". A blow
    // wholly absorbed while the remaining block still covers the raw amount is reported to the
    // defender (a parry may follow); with processDeath a defender left at 0 hit points starts
    // its death.
    static void Execute(Unit* defender, Unit* attacker, int damageAmount, bool isPiercing,
                        DamageType damageType, bool processDeath);
    // The unit's flat bonuses (and in a battle the battle monster's bonus for its opponent),
    // then the damage factor of the unit's buffs, truncated.
    static int CalculateDamageDealtAfterBuffs(const Unit& unit, int damage);

private:
    Unit* _defender;
    Unit* _attacker;
    int _damageAmount;
    DamageType _damageType;
};

} // namespace game
