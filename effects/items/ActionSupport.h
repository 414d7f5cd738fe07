#pragma once

#include "effects/base/providers/IProvidesValue.h"

#include <functional>
#include <memory>
#include <vector>

namespace game
{

class Belt;
class Hero;
class Monster;
class Tile;

// Small steps that many action effects share: where the belt and the hero are, how a tile is
// deselected and re-drawn. Each answers none, or does nothing, when the state behind it is
// missing.
namespace actions
{

// The belt the player is using now (the hero's, or the companion's while it fights).
Belt* CurrentBelt();
// The dungeon hero's own belt.
Belt* DungeonBelt();
Hero* DungeonHero();
// The belt of the tile's locator, else the dungeon's.
Belt* BeltFor(const Tile* tile);
// Re-draws the tile's view if it has one.
void SyncTileView(const Tile* tile);
// Drops the tile's selection in the belt at once, with every refresh a deselection makes.
void Deselect(Tile* tile, Belt* belt);
// The dungeon board's monsters that pass the test, in board order; none without a board.
std::vector<std::shared_ptr<Tile>>
BoardMonstersWhere(const std::function<bool(const Monster&)>& test);
// A plain number handed to an effect that takes a provider.
std::shared_ptr<IProvidesValue<int>> Constant(int value);
// The provider's value, or the fallback without a provider.
int ValueOr(const std::shared_ptr<IProvidesValue<int>>& provider, int fallback);

} // namespace actions
} // namespace game
