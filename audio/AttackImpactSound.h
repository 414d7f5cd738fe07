#pragma once

#include "model/ImpactKinds.h"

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
    using AttackType = game::AttackType;
    using BodyType = game::BodyType;

    static const std::string& SoundFor(AttackType attackType, BodyType bodyType);
    // Plays exactly one impact one-shot.
    static void Play(AttackType attackType, BodyType bodyType);
};

} // namespace game
