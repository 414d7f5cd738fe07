#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>

namespace game
{

// Replaces the damage of every damage part of the battle monster's coming attack with a set
// amount; the other parts are kept as they are. The monster's list of attacks is untouched, so
// the change lasts until the monster moves on to its next attack. Nothing outside a battle.
class SetCurrentEnemyAttackDamage final : public Effect
{
public:
    SetCurrentEnemyAttackDamage();
    explicit SetCurrentEnemyAttackDamage(int setAmount);
    ~SetCurrentEnemyAttackDamage() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

    std::shared_ptr<IProvidesValue<int>> SetAmount;
};

} // namespace game
