#pragma once

namespace game
{

class Belt;
class Companion;
class Minion;
class Tile;

// Small questions the minion and companion effects share about who fights and what a belt
// holds. Each answers none or false when the state behind it is missing.
namespace minions
{

// The dungeon belt the tile's locator reaches, else the dungeon's.
Belt* HeroBeltOf(const Tile* tile);
// The active unit when it is a minion (a fighting copy), else none.
Minion* ActiveMinion();
// The active unit when it is a companion, else none.
Companion* ActiveCompanion();
Companion* AsCompanion(Tile* tile);
// The first companion among the belt's tiles.
Companion* FirstCompanionIn(const Belt* belt);
bool HasSelectedMinion(const Belt* belt);
bool HasMinion(const Belt* belt);
// The unit that stands for the minion tile in the battle now: its fighting copy while that copy
// is the active unit (a copy keeps its tile's instance Guid), else the tile itself. Any other
// tile answers none.
Minion* FightingSelf(Tile* tile);

} // namespace minions
} // namespace game
