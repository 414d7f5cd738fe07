#pragma once

#include <functional>

namespace game
{

class Tile;

// A plain test on a tile, taken where any test will do (the random card draws, for one).
using TilePredicate = std::function<bool(Tile* tile)>;

} // namespace game
