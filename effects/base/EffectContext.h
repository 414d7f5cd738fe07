#pragma once

#include <memory>

namespace game
{

class Belt;
class Monster;
class Provider;
class Tile;

// What effects ask most of the game around their tile, each answer none when the state behind
// it is missing.
Provider* ProviderOf(const Tile* tile);
Belt* BeltOf(const Tile* tile);
// The monster being fought in the dungeon the locator reaches.
Monster* BattleMonsterOf(const Provider* provider);
// Whether a minion (a companion or a summoned creature) fights in the hero's place now.
bool IsActiveUnitAMinion();
// Shared ownership of a tile when it has an owner; otherwise a pointer that owns nothing.
std::shared_ptr<Tile> KeepAlive(Tile* tile);

} // namespace game
