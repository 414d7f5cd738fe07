#pragma once

#include "model/Effect.h"

namespace game
{

// Damage a board tile adds to the hero's blow while it lies on the board.
class AddPassiveDamage final : public Effect
{
public:
    AddPassiveDamage();
    explicit AddPassiveDamage(int amount);
    ~AddPassiveDamage() override;

    void Describe(engine::ObjectMapper& mapper);
    int PassiveDamageAmount() const override;

private:
    int _amount = 0;
};

} // namespace game
