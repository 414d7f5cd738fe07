#pragma once

#include <functional>
#include <string>

namespace game
{

class Effect;
class Hero;
class Monster;
class Tile;

// Small steps that the weapon and armour effects share: the monster of the battle, where the
// item lies, the growth flourish that follows a changed number. Each answers none, false or
// does nothing when the state behind it is missing.
namespace weapons
{

// The monster of the battle under way, or none outside a battle.
Monster* BattleMonster();
// Whether the tile sits in the belt it belongs to (its locator's, else the dungeon's).
bool IsInBelt(const Tile* tile);
// Whether it sits there selected.
bool IsSelected(const Tile* tile);
// Deselects the tile in its belt, with every refresh a deselection makes.
void Deselect(Tile* tile);
// Heals the dungeon hero at once with the standard sound.
void HealHero(int amount, Tile* source);
// Shows the visual effect on the effect's tile.
void ShowFx(const Effect& effect, const std::string& effectsAsset);
// Runs the step half a second of real time later, unless the effect is gone by then.
void AfterHalfSecond(const Effect& effect, std::function<void(Effect&)> step);
// The flourish of a grown number: AttackUp on the tile, the offensive buff sound, a re-sync.
void ShowAttackGrowth(const Effect& effect);

} // namespace weapons
} // namespace game
