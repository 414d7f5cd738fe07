#pragma once

#include "engine/Routine.h"
#include "presenters/PresenterSlot.h"

#include <string>

namespace game
{

class Monster;
class Tile;

// What the monsters' traits show beyond sounds and visual effects: the stealth pulse, the
// defended marker, the flying armour icon of a druid, the punk's swoop and the clicks of a tile
// about to fall. The dungeon views install their own; the headless class shows nothing and
// ends every routine at once, so the traits' rules run the same with no screen.
class MonsterTraitViews
{
public:
    using Slot = PresenterSlot<MonsterTraitViews>;
    static MonsterTraitViews& Get() { return Slot::Get(); }

    virtual ~MonsterTraitViews() = default;

    // The pulsing marker of a hidden monster, on its view while it stays hidden.
    virtual void AddStealthPulse(Tile& tile) = 0;
    virtual void RemoveStealthPulse(Tile& tile) = 0;
    // The marker of a guarded monster: its board-selection behaviour gives way to the defended
    // sprite, and a tap that is not a targeting tap plays the error sound and shows the refusal.
    // Removing the marker brings the selection behaviour back.
    virtual void AddDefendedMarker(Tile& tile) = 0;
    virtual void RemoveDefendedMarker(Tile& tile) = 0;
    // The flash a monster's view shows when its power acts.
    virtual void ShowTriggerSpecial(Monster& monster) = 0;
    // Taps on the tile's board view, off while the board is about to settle.
    virtual void SetClicksEnabled(Tile& tile, bool isEnabled) = 0;

    // An armour icon with the text grows at the giver's view, waits, flies to the receiver's view
    // and hides; the routine ends on arrival. The text is taken by value: a routine outlives the
    // expression that made it.
    virtual engine::Routine FlyArmorIcon(Tile& giver, Monster& receiver, std::string text) = 0;

    // The swoop of a monster at the bottom row, in its steps: lifted onto the interface layer
    // and out of the board; shaken in place; lunging at the hero bubble; back where it lunged
    // from; and home into its cell under its old parent.
    virtual engine::Routine SwoopLift(Monster& monster) = 0;
    virtual engine::Routine SwoopShake(Monster& monster) = 0;
    virtual engine::Routine SwoopLunge(Monster& monster) = 0;
    virtual engine::Routine SwoopRecoil(Monster& monster) = 0;
    virtual engine::Routine SwoopReturn(Monster& monster) = 0;

    // A card left behind by a monster grows from nothing at the monster's view; the routine
    // ends when it has grown.
    virtual engine::Routine GrowCardAt(Tile& card, Monster& monster) = 0;

    // The monster's own looks on its view, nothing for a monster without one: its death voice
    // (and a boss's fall), the stun mark with its sound, and the frost.
    virtual void ShowDeath(Monster& monster) = 0;
    virtual void ShowStunned(Monster& monster, bool isStunned) = 0;
    virtual void ShowFreeze(Monster& monster, bool isFrozen) = 0;
    // The monster flinches with its hurt voice, as when a blow lands.
    virtual void ShowHitAnimation(Monster& monster) = 0;
    // The bubble over the monster with its current attack, opened afresh, or closed.
    virtual void ShowCurrentAttack(Monster& monster) = 0;
    virtual void HideCurrentAttack(Monster& monster) = 0;
    // While a battle lasts a tap on the monster opens its notes instead of picking it.
    virtual void EnableShowInfoOnTap(Monster& monster, bool shouldEnable) = 0;
    // The battle's attack-pattern panel: redrawn when the monster's attacks or buffs change
    // (nothing while it is hidden), and slid away when the battle ends.
    virtual void SyncAttackPattern() = 0;
    virtual void DismissAttackPattern() = 0;
};

template <> MonsterTraitViews& PresenterSlot<MonsterTraitViews>::Headless();

} // namespace game
