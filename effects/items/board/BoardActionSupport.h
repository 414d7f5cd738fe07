#pragma once

namespace game
{

class Board;
class DungeonState;
class Provider;
class Tile;

// Where the board, deck and belt effects find the dungeon they act on: through their tile's
// locator, else the process-wide one, so that an effect on a bare tile (a perk's) still reaches
// the current dungeon. Each answers none when there is no dungeon.
namespace boardactions
{

Provider& ContextOf(const Tile* tile);
DungeonState* DungeonOf(const Tile* tile);
Board* BoardOf(const Tile* tile);
// The board the effect acts on and the cell of the tile on it, or -1 when it is not there.
int CellOf(const Tile* tile, const Board* board);

} // namespace boardactions
} // namespace game
