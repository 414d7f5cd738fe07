#pragma once

namespace game
{

class Belt;
class Tile;

// What the abilities that recharge themselves share.
namespace selfrecharge
{

// The recharge sound, the other belt tiles told of the recharge, the tile redrawn; the caller
// has set its own charge first.
void Announce(Tile* tile);
// Whether the tile sits in the belt of its dungeon.
bool IsInBelt(const Tile* tile);

} // namespace selfrecharge
} // namespace game
