#pragma once

#include "engine/Routine.h"
#include "presenters/PresenterSlot.h"

#include <string>

namespace game
{

class Hero;
class Monster;
class Tile;
class Unit;

// The moving parts of a fight that the battle tasks wait for: the fighting unit's lunge, the
// monster's attack animation and the slash over it, the attack icons that fly to their target,
// and the skull marks of the battle forecast. The dungeon views install the drawing version;
// the headless class's routines end at once and its marks go nowhere, which is what a headless run
// wants.
class BattleAnimations
{
public:
    virtual ~BattleAnimations() = default;

    using Slot = PresenterSlot<BattleAnimations>;
    static BattleAnimations& Get() { return Slot::Get(); }

    // The unit's blow: its card plays the attack and its attack badge flies at the monster's
    // health display, hidden once it lands.
    virtual engine::Routine UnitLunge(Unit& unit, Monster& monster) = 0;
    // The slash effect over the monster.
    virtual engine::Routine Slash(Monster& monster) = 0;
    // A named spell effect (such as "slash") over a tile's view.
    virtual engine::Routine SpellEffect(Tile& tile, const std::string& effectName) = 0;
    // The monster's attack animation, not waited for; the exchange waits its duration instead.
    virtual void StartMonsterAttack(Monster& monster) = 0;
    // Seconds of the monster skeleton's "active_attack" animation.
    virtual double MonsterAttackSeconds(Monster& monster) = 0;
    // One attack part's icon flies from the attack bubble to the target (the unit's heart, its
    // view, or the monster's shield).
    virtual engine::Routine AttackIconFlight(Monster& monster, int detailIndex, Unit* target) = 0;
    // A hit on a unit's view: the number (-1 for none) and a short shake.
    virtual void ShowHit(Unit& unit, int amount) = 0;
    // The hero's hurt animation on whichever view shows her: the top bar's bubble outside a
    // fight, the battle card in one; nothing without a view.
    virtual void ShowHeroHitAnimation(Hero& hero) = 0;
    // The skull on a unit that the forecast says will fall.
    virtual void ShowDeathIndicator(Unit& unit, bool shouldShow) = 0;
    // After the exchange the fighting unit's attack badge, sent off by its blow, grows back in
    // place; the unit that struck, if another one fights now, gets its badge back as well.
    virtual void ReshowAttackIcon(Unit& active, Unit* struck) = 0;
    // At a battle's start the monster's card steps out of the board towards the player (not
    // waited for), and later over to its side of the fight; the routine ends once it is there.
    virtual void MonsterStepsForward(Monster& monster) = 0;
    virtual engine::Routine MonsterTakesItsPlace(Monster& monster) = 0;
};

template <> BattleAnimations& PresenterSlot<BattleAnimations>::Headless();

} // namespace game
