#pragma once

#include "model/Effect.h"

namespace game
{

// Raises the hero's attack while its tile is anywhere in the belt, selected or not.
class PassiveBaseAttackIncrease final : public Effect
{
public:
    PassiveBaseAttackIncrease();
    explicit PassiveBaseAttackIncrease(int amount);
    ~PassiveBaseAttackIncrease() override;

    void Describe(engine::ObjectMapper& mapper);
    int ModifyAttackPassively(int attack) const override;

private:
    int _attackIncrease = 0;
};

} // namespace game
