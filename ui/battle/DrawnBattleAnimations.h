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
    void ShowDeathIndicator(Unit& unit, bool shouldShow) override;
};

} // namespace game
