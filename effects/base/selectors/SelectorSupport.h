#pragma once

#include "model/Effect.h"

#include <functional>

namespace game
{

class Board;

// The walks the target selectors share. Each keeps the tiles in the order it meets them and
// answers an empty list when the board or belt it reads is missing, as every selector does then.
namespace selection
{

// A yes-or-no question about one tile, which the tile filters ask of a tile they may change.
using Test = std::function<bool(Tile&)>;

// The board of the dungeon being played, through the current run.
const Board* DungeonBoard();
// The board reached through the tile's own locator.
const Board* BoardAround(const Tile* tile);
// The tiles of the list that pass the test, in the list's order.
Effect::TileList Where(const Effect::TileList& tiles, const Test& test);
// The tiles of the board's cells that pass the test, in cell order.
Effect::TileList OnBoardWhere(const Board* board, const Test& test);
// The same over the cells from first up to, not including, end (clipped to the board).
Effect::TileList InCellsWhere(const Board* board, int first, int end, const Test& test);
// The tiles of the belt of the tile's locator that pass the test, in slot order.
Effect::TileList InBeltWhere(const Tile* tile, const Test& test);

} // namespace selection
} // namespace game
