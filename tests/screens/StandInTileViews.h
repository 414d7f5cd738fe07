#pragma once

namespace game::testing
{

// Tile views made from the core interface pack's card templates, showing a tile's name and its
// two numbers, for screens that need tiles on the board before the game's own tile views are
// installed.
void InstallStandInTileViews();

} // namespace game::testing
