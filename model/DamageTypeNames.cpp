#include "model/DamageTypeNames.h"

namespace game
{

std::span<const engine::EnumName<DamageType>> EnumNames(DamageType)
{
    static constexpr engine::EnumName<DamageType> NAMES[] = {
        {DamageType::None, "None"},         {DamageType::Physical, "Physical"},
        {DamageType::Fire, "Fire"},         {DamageType::Ice, "Ice"},
        {DamageType::Poison, "Poison"},     {DamageType::Shadow, "Shadow"},
        {DamageType::Bleed, "Bleed"},       {DamageType::Holy, "Holy"},
        {DamageType::Electric, "Electric"}, {DamageType::Thorns, "Thorns"},
    };
    return NAMES;
}

} // namespace game
