#pragma once

#include "model/DamageType.h"

namespace game
{

class AttackDetail;
class Belt;
class Monster;
class Unit;

// The numbers of a fight: what the fighting unit (the hero or a minion in its place) hits for,
// what a part of a monster's attack still carries after the belt's effects, and what a unit
// really loses after its buffs, its block and its armour. Pure rules over the model: the battle
// tasks apply them and the death predictor runs them ahead of time.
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

    // 0 for no unit; a missing belt or monster skips their steps. A minion gets only its own
    // attack, the selected belt tiles it may use, its buffs and the monster's specials.
    static int CalculateDamageDoneByHero(Unit* unit, Monster* monster, const Belt* belt);
    // Only the selected belt tiles change what reaches the defender.
    static int CalculateDamageReceivedByHero(Monster* monster, const AttackDetail& detail,
                                             const Belt* belt);
    static int CalculateMonsterDamage(Monster* monster, const AttackDetail& detail);
    // The defender's buffs adjust the damage; block absorbs it unless the blow pierces (a
    // piercing blow from an attacker without a piercing attack still meets block, except
    // poison and thorns); armour then absorbs what an attacker without a piercing attack deals,
    // except poison. Reads block and armour, never changes them.
    static DamageTaken CalculateActualDamageTaken(const Unit& defender, const Unit* attacker,
                                                  int damage, bool isPiercing, DamageType type);
};

} // namespace game
