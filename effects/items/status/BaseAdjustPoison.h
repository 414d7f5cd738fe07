#pragma once

#include "model/Effect.h"

namespace game
{

// Changes the damage every poison deals, never below 0.
class BaseAdjustPoison final : public Effect
{
public:
    // Only for loading a saved effect; content always gives the amount.
    BaseAdjustPoison();
    explicit BaseAdjustPoison(int amount);
    ~BaseAdjustPoison() override;

    void Describe(engine::ObjectMapper& mapper);
    int AdjustPoisonDamage(int amount, Unit* unit) const override;

private:
    int _adjustPoisonAmount = 0;
};

} // namespace game
