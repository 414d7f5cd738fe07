#pragma once

#include "model/Effect.h"

namespace game
{

// A perk's change to the hero's attack: the hero adds the damage amount of every perk effect.
class BaseAttackModifier final : public Effect
{
public:
    BaseAttackModifier();
    explicit BaseAttackModifier(int amount);
    ~BaseAttackModifier() override;

    void Describe(engine::ObjectMapper& mapper);
    int DamageAmount() const override;

private:
    int _modifier = 0;
};

} // namespace game
