#pragma once

#include "model/Buff.h"

#include <memory>

namespace game
{

class Attack;

// Replaces the battle monster's current attack for the current exchange of blows.
class EnemyAttackOverride final : public Buff
{
public:
    EnemyAttackOverride();
    explicit EnemyAttackOverride(std::shared_ptr<Attack> monsterAttack);
    ~EnemyAttackOverride() override;

    void SetAttack(std::shared_ptr<Attack> monsterAttack)
    {
        _monsterAttack = std::move(monsterAttack);
    }
    const std::shared_ptr<Attack>& MonsterAttack() const { return _monsterAttack; }

    void AfterBattleRound() override { End(); }
    void AfterLeaveBattle() override { End(); }

private:
    // Takes the override off and lets the monster choose its own attack again.
    void End();

    std::shared_ptr<Attack> _monsterAttack;
};

} // namespace game
