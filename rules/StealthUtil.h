#pragma once

namespace game
{

// Gives and takes the hero's stealth. Outside a dungeon only the sounds play.
class StealthUtil
{
public:
    static void ApplyStealthToHero();
    // Removes the first stealth buff the hero holds, if any.
    static void RemoveStealthFromHero();
    static void ShowStealthAnimation();
};

} // namespace game
