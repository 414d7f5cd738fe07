#pragma once

namespace game
{

class Tile;

// Small steps the monster traits share.
namespace traits
{

// A weapon here is an item of type Attack: ranged items, armour and the rest are not, so a
// monster that forbids weapons still lets the hero shoot.
bool IsWeapon(const Tile* tile);
// Puts away every weapon selected in the dungeon's belt.
void DeselectSelectedWeapons();
// Redraws every tile of the dungeon's belt.
void SyncBelt();

} // namespace traits
} // namespace game
