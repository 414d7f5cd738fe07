#pragma once

namespace game
{

// Puts the drawn tile views into the seams the rules and effects call: copies of shown tiles get
// their own views, and the action, minion and monster-trait views draw on the tiles' cards. The
// game scene installs them when it is built; Uninstall puts the headless defaults back.
struct DungeonViewPresenters
{
    static void Install();
    static void Uninstall();
};

} // namespace game
