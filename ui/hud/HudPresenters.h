#pragma once

namespace game
{

// Puts the drawn top bar behind the rules' top-bar, heads-up and dungeon-rule ports in place of
// the headless ones. The game's start-up calls it once; tests install it where they need it.
struct HudPresenters
{
    static void Install();
};

} // namespace game
