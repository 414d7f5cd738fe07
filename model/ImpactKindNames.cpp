#include "model/ImpactKindNames.h"

namespace game
{

std::span<const engine::EnumName<AttackType>> EnumNames(AttackType)
{
    static constexpr engine::EnumName<AttackType> NAMES[] = {
        {AttackType::Sharp, "Sharp"},       {AttackType::Blunt, "Blunt"},
        {AttackType::Electric, "Electric"}, {AttackType::Fire, "Fire"},
        {AttackType::Ethereal, "Ethereal"},
    };
    return NAMES;
}

std::span<const engine::EnumName<BodyType>> EnumNames(BodyType)
{
    static constexpr engine::EnumName<BodyType> NAMES[] = {
        {BodyType::Flesh, "Flesh"},       {BodyType::Hard, "Hard"},   {BodyType::Slime, "Slime"},
        {BodyType::Ethereal, "Ethereal"}, {BodyType::Metal, "Metal"}, {BodyType::Wood, "Wood"},
    };
    return NAMES;
}

} // namespace game
