#pragma once

namespace game
{

// The kind of an item; a melee weapon is Attack.
enum class ItemType
{
    Other = 0,
    Attack = 1,
    Armor = 2,
    Potion = 3,
    Ranged = 4,
    Trap = 5,
};

} // namespace game
