#pragma once

namespace game
{

// The attribute an item's or ability's badge shows.
enum class PrimaryAttributeType
{
    None = 0,
    Attack = 1,
    Armor = 2,
    Poison = 3,
    Coin = 4,
    Heal = 5,
    Burn = 6,
    Bleed = 7,
};

} // namespace game
