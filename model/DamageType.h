#pragma once

namespace game
{

// What kind of harm a blow does; the damage rules treat poison and thorns specially.
enum class DamageType
{
    None = 0,
    Physical = 1,
    Fire = 2,
    Ice = 3,
    Poison = 4,
    Shadow = 5,
    Bleed = 6,
    Holy = 7,
    Electric = 8,
    Thorns = 9,
};

} // namespace game
