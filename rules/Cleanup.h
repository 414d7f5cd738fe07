#pragma once

namespace game
{

// Resets the state that belongs to one run: when the intro is made, when the main menu is
// shown, on a retry and on the way back to the main menu.
struct Cleanup
{
    static void Reset(bool shouldClearDungeonState);
};

} // namespace game
