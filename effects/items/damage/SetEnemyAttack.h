#pragma once

#include "model/Effect.h"

namespace game
{

// Changes the damage of the battle monster by Amount until it has attacked, through a one-round
// buff on the monster. Nothing outside a battle or for a monster without a current attack.
class SetEnemyAttack final : public Effect
{
public:
    SetEnemyAttack();
    explicit SetEnemyAttack(int amount);
    ~SetEnemyAttack() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

    int Amount = 0;
};

} // namespace game
