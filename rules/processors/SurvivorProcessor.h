#pragma once

#include "model/Processor.h"

namespace game
{

// The Survivor perk's rule: a monster slain while the hero is below half health heals the hero,
// unless that death ends the dungeon.
class SurvivorProcessor final : public Processor
{
public:
    static constexpr int HEAL_AMOUNT = 2;

    void OnMonsterDefeated(Monster* monster, float percentHealthRemaining) override;
};

} // namespace game
