#include "model/PrimaryAttributeTypeNames.h"

namespace game
{

std::span<const engine::EnumName<PrimaryAttributeType>> EnumNames(PrimaryAttributeType)
{
    static constexpr engine::EnumName<PrimaryAttributeType> NAMES[] = {
        {PrimaryAttributeType::None, "None"},   {PrimaryAttributeType::Attack, "Attack"},
        {PrimaryAttributeType::Armor, "Armor"}, {PrimaryAttributeType::Poison, "Poison"},
        {PrimaryAttributeType::Coin, "Coin"},   {PrimaryAttributeType::Heal, "Heal"},
        {PrimaryAttributeType::Burn, "Burn"},   {PrimaryAttributeType::Bleed, "Bleed"},
    };
    return NAMES;
}

} // namespace game
