#pragma once

namespace game
{

// The hero's class. The profile keeps experience and prestige by it; saves and perks name the
// values as spelled here.
enum class HeroClass
{
    unknown = 0,
    warrior = 1,
    rogue = 2,
    priest = 3,
    mage = 4,
    necromancer = 5,
    hunter = 6,
    neutral = 7,
};

} // namespace game
