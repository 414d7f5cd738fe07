#pragma once

namespace game
{

class Tile;

namespace weapons
{

// Gives the item one point of durability back, never above its maximum; nothing for a tile
// that is not an item with durability.
void RestoreOne(Tile* tile);

} // namespace weapons
} // namespace game
