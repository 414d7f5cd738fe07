#pragma once

#include <string>

namespace game
{

class Belt;
class Board;
class DungeonState;
class Effect;
class Hero;
class Monster;
class Tile;

// What the perk effects ask of the dungeon their hero is in. A perk's effect lives on a bare
// tile of its own under the global locator, so every answer is the dungeon being played, or
// none outside one.
namespace perks
{

DungeonState* DungeonOf(const Effect& effect);
Hero* HeroOf(const Effect& effect);
Belt* BeltOf(const Effect& effect);
Board* BoardOf(const Effect& effect);
// The monster of the battle on, or none.
Monster* BattleMonsterOf(const Effect& effect);
// The belt's selected tiles that are weapons (Attack or Ranged items).
int SelectedWeapons(const Effect& effect);
// The belt's selected items of type Attack.
int SelectedMeleeWeapons(const Effect& effect);
int MonstersOnBoard(const Effect& effect);
void SyncHero(const Effect& effect);
void PlaySound(const std::string& sound);

} // namespace perks
} // namespace game
