#include "model/ItemTypeNames.h"

namespace game
{

std::span<const engine::EnumName<ItemType>> EnumNames(ItemType)
{
    static constexpr engine::EnumName<ItemType> NAMES[] = {
        {ItemType::Other, "Other"},   {ItemType::Attack, "Attack"}, {ItemType::Armor, "Armor"},
        {ItemType::Potion, "Potion"}, {ItemType::Ranged, "Ranged"}, {ItemType::Trap, "Trap"},
    };
    return NAMES;
}

} // namespace game
