#pragma once

#include <string>

namespace game
{

// The impact sound of a blow, chosen by the attacker's attack type and the target's body type.
// The attack type decides first: electric, fire and ethereal blows sound the same on every
// body; sharp and blunt ones take the body's sound, except that a sharp blow on flesh cuts and
// any blow on a hard body thuds.
class AttackImpactSound
{
public:
    // The kind of blow a unit deals and the kind of body it has. Content sets both on every
    // hero, minion and monster; the run save stores them by name.
    enum class AttackType
    {
        Sharp = 0,
        Blunt = 1,
        Electric = 2,
        Fire = 3,
        Ethereal = 4,
    };

    enum class BodyType
    {
        Flesh = 0,
        Hard = 1,
        Slime = 2,
        Ethereal = 3,
        Metal = 4,
        Wood = 5,
    };

    static const std::string& SoundFor(AttackType attackType, BodyType bodyType);
    // Plays exactly one impact one-shot.
    static void Play(AttackType attackType, BodyType bodyType);
};

// The content tables name the kinds often enough to have them at hand.
using AttackType = AttackImpactSound::AttackType;
using BodyType = AttackImpactSound::BodyType;

} // namespace game
