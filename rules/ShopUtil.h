#pragma once

namespace game
{

class Tile;

// Prices of the between-dungeon shop.
class ShopUtil
{
public:
    // A tile's price in gems.
    static int CostForTile(const Tile& tile);
};

} // namespace game
