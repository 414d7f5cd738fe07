#pragma once

#include "model/Effect.h"

namespace game
{

// Piercing direct damage to every monster on the board; a volley that kills sends a copy of its
// tile back into the dungeon deck.
class Volley final : public Effect
{
public:
    Volley();
    explicit Volley(int damage);
    ~Volley() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

    int Damage = 0;
};

} // namespace game
