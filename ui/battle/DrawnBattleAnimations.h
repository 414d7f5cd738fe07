#pragma once

#include "presenters/BattleAnimations.h"

namespace game
{

// The fight's moving parts on the drawn cards: the monster's attack clip, the hits and their
// shakes, and the skull of the forecast on whichever card shows the unit.
class DrawnBattleAnimations final : public BattleAnimations
{
public:
    void StartMonsterAttack(Monster& monster) override;
    double MonsterAttackSeconds(Monster& monster) override;
    void ShowHit(Unit& unit, int amount) override;
    void ShowHeroHitAnimation(Hero& hero) override;
    void ShowDeathIndicator(Unit& unit, bool shouldShow) override;
    // The card plays its attack, with the blow and the shout, drawn over its neighbours, and
    // its attack badge flies at the monster's heart.
    engine::Routine UnitLunge(Unit& unit, Monster& monster) override;
    void ReshowAttackIcon(Unit& active, Unit* struck) override;
    engine::Routine Slash(Monster& monster) override;
    engine::Routine SpellEffect(Tile& tile, const std::string& effectName) override;
    engine::Routine AttackIconFlight(Monster& monster, int detailIndex, Unit* target) override;
    void MonsterStepsForward(Monster& monster) override;
    engine::Routine MonsterTakesItsPlace(Monster& monster) override;

    // Where the battle's monster stands: in front of the board, over the board's middle, with
    // the hero's card beside the board facing it.
    static constexpr float MONSTER_BATTLE_Z = -150.0f;
    static constexpr double MONSTER_FORWARD_SECONDS = 0.3;
    static constexpr double MONSTER_PLACE_SECONDS = 0.2;
};

} // namespace game
