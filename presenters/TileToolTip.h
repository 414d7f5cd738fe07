#pragma once

namespace game
{

// The tooltip that shows a tile's or a keyword's title and description.
class TileToolTip
{
public:
    // TODO: made from its object template in the core interface pack on first use (and again
    // after it was destroyed); until the asset packs and the HUD are built there is none.
    static TileToolTip* Instance() { return nullptr; }
};

} // namespace game
