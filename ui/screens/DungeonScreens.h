#pragma once

namespace engine
{
class AssetCatalog;
}

namespace game
{

// The dungeon's screens for taking and fighting: the close-up with its take bar, the replace
// screen, the battle screen with its fight button, and the boss's title card. Install puts the
// presenters that need no scene at start-up; Build, after the board and belt views are built,
// adds the take bar to their selection; Uninstall puts the headless defaults back.
struct DungeonScreens
{
    static void Register(engine::AssetCatalog& catalog);
    static void Install();
    static void Build();
    static void Uninstall();
};

} // namespace game
