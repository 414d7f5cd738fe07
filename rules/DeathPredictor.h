#pragma once

#include <optional>

namespace game
{

class Provider;
class Unit;

// The battle forecast: before the fight button is pressed, whether the coming exchange of blows
// would kill the fighting unit or the monster. It folds the numbers the exchange will use (the
// unit's damage, what each part of the monster's attack would deal after the belt, block and
// armour) with poison, lifesteal, thorns, stuns, self-damage and the order of attack, and shows
// the skull marks. Nothing in the model changes.
class DeathPredictor
{
public:
    struct Outcome
    {
        // Predicted hit points after the exchange; 0 or below means dead.
        int HeroHp = 0;
        int MonsterHp = 0;
    };

    // The new forecast, also kept as LastOutcome; none, and no mark touched, while an exchange
    // is queued on "main" or when there is no battle, monster, attack or fighting unit.
    static std::optional<Outcome> SyncBattle(Provider* provider);
    static int GetDamageFromPoison(const Unit* unit);

    static std::optional<Outcome> LastOutcome;
};

} // namespace game
