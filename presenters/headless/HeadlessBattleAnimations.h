#pragma once

#include "presenters/BattleAnimations.h"

namespace game
{

// BattleAnimations with no screen: nothing is drawn and every wait ends at once.
class HeadlessBattleAnimations : public BattleAnimations
{
public:
    engine::Routine UnitLunge(Unit& /*unit*/, Monster& /*monster*/) override { co_return; }
    engine::Routine Slash(Monster& /*monster*/) override { co_return; }
    engine::Routine SpellEffect(Tile& /*tile*/, const std::string& /*effectName*/) override
    {
        co_return;
    }
    void StartMonsterAttack(Monster& /*monster*/) override {}
    double MonsterAttackSeconds(Monster& /*monster*/) override { return 0.0; }
    engine::Routine AttackIconFlight(Monster& /*monster*/, int /*detailIndex*/,
                                     Unit* /*target*/) override
    {
        co_return;
    }
    void ShowHit(Unit& /*unit*/, int /*amount*/) override {}
    void ShowHeroHitAnimation(Hero& /*hero*/) override {}
    void ShowDeathIndicator(Unit& /*unit*/, bool /*shouldShow*/) override {}
    void ReshowAttackIcon(Unit& /*active*/, Unit* /*struck*/) override {}
    void MonsterStepsForward(Monster& /*monster*/) override {}
    engine::Routine MonsterTakesItsPlace(Monster& /*monster*/) override { co_return; }
};

} // namespace game
