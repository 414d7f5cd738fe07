#pragma once

#include "model/Buff.h"

namespace game
{

// Keeps its unit from striking: a stun of level L costs the unit L + 1 turns, and it ends with
// the battle.
class Stunned final : public Buff
{
public:
    Stunned();
    explicit Stunned(int level);

    void Attach(Unit* unit) override;
    bool CanAttack() const override { return Level() < 0; }
    // Called at the end of each of the unit's turns, also when it could not strike.
    void AfterAttack() override;
    void AfterLeaveBattle() override;
};

} // namespace game
