#pragma once

#include "model/Effect.h"

namespace game
{

// A perk's change to the attack of every minion that fights for the hero.
class MinionAttackModifier final : public Effect
{
public:
    MinionAttackModifier();
    explicit MinionAttackModifier(int amount);
    ~MinionAttackModifier() override;

    void Describe(engine::ObjectMapper& mapper);
    int MinionAttackAmount() const override;

private:
    int _attackModifier = 0;
};

} // namespace game
