#pragma once

#include "model/DamageType.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{

class BattleState;
class Belt;
class Board;
template <class T> class Deck;
class DungeonState;
class Hero;
class Monster;
class Tile;
class Unit;

// What the ability effects ask of the dungeon around their tile, reached through the tile's
// locator (else the process-wide one), and the few steps they all take. Each answers none, or
// does nothing, when the state behind it is missing.
namespace abilities
{

DungeonState* DungeonOf(const Tile* tile);
Board* BoardOf(const Tile* tile);
Belt* BeltOf(const Tile* tile);
Hero* HeroOf(const Tile* tile);
Deck<Tile>* DeckOf(const Tile* tile);
BattleState* BattleOf(const Tile* tile);
Monster* BattleMonsterOf(const Tile* tile);

// The damage at once, through the damage formula, with the death of a defender brought to 0.
void Hit(Unit* defender, Unit* attacker, int amount, bool isPiercing, DamageType type);
void PlaySound(const std::string& path);
// At the tile's view; nothing without one.
void ShowFx(Tile* tile, const std::string& effectsAsset);
void Sync(const Tile* tile);

// The monsters among the tiles, in order.
std::vector<std::shared_ptr<Tile>> MonstersAmong(const std::vector<std::shared_ptr<Tile>>& tiles);
// The monsters left, right, above and below the tile, in that order.
std::vector<std::shared_ptr<Tile>> AdjacentMonsters(const Board& board, const Tile* tile);
// The board's monsters in cells 6 to 8, left to right.
std::vector<std::shared_ptr<Tile>> BottomRowMonsters(const Board& board);
bool HasMonster(const Board* board);
// "+" followed by the number, as the badges of bonuses read.
std::string Plus(int amount);

} // namespace abilities
} // namespace game
