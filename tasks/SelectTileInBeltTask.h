#pragma once

namespace game
{

class Belt;
class Tile;

// Toggles a belt tile's selection at once.
class SelectTileInBeltTask
{
public:
    // A selected tile is deselected and its effects hear it; an unselected tile is selected
    // and its effects hear it when it may be activated now.
    static void Execute(Tile* tile, Belt* belt, bool forceSelection);
};

} // namespace game
