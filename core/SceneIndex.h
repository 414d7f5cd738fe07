#pragma once

namespace game
{

// The game's scenes by build index: the boot scene, the game scene in which every screen
// lives, and an empty transit scene that lets the game scene be loaded afresh.
struct SceneIndex
{
    static constexpr int BOOT = 0;
    static constexpr int GAME = 1;
    static constexpr int TRANSIT = 2;
};

} // namespace game
