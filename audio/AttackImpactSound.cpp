#include "audio/AttackImpactSound.h"

#include "audio/Sounds.h"

namespace game
{

const std::string& AttackImpactSound::SoundFor(AttackType attackType, BodyType bodyType)
{
    switch (attackType)
    {
    case AttackType::Electric:
        return Sounds::IMPACT_ELECTRIC;
    case AttackType::Fire:
        return Sounds::IMPACT_FIRE;
    case AttackType::Ethereal:
        return Sounds::IMPACT_ETHEREAL;
    case AttackType::Sharp:
    case AttackType::Blunt:
        break;
    }
    switch (bodyType)
    {
    case BodyType::Flesh:
        return attackType == AttackType::Sharp ? Sounds::IMPACT_SHARP : Sounds::IMPACT_BLUNT;
    case BodyType::Hard:
        return Sounds::IMPACT_BLUNT;
    case BodyType::Slime:
        return Sounds::IMPACT_SLIME;
    case BodyType::Ethereal:
        return Sounds::IMPACT_ETHEREAL;
    case BodyType::Metal:
        return Sounds::IMPACT_METAL;
    case BodyType::Wood:
        return Sounds::IMPACT_WOOD;
    }
    return Sounds::IMPACT_BLUNT;
}

void AttackImpactSound::Play(AttackType attackType, BodyType bodyType)
{
    Sounds::PlaySound(SoundFor(attackType, bodyType));
}

} // namespace game
