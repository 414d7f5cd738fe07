#pragma once

#include "model/Buff.h"

namespace game
{

// Changes each damage part of the monster's attack by Delta until the monster's next blow.
class ModifyEnemyAttackOneRound final : public Buff
{
public:
    ModifyEnemyAttackOneRound();
    explicit ModifyEnemyAttackOneRound(int delta);

    int FlatDamageDealt() const override { return Delta; }
    void OnMonsterDidAttack() override { Remove(); }
    void Describe(engine::ObjectMapper& mapper);

    int Delta = 0;
};

} // namespace game
