#pragma once

#include "model/Effect.h"

namespace game
{

// Poisons the monster selected on the board, at once, with one level of poison.
class PoisonEffect final : public Effect
{
public:
    PoisonEffect();
    ~PoisonEffect() override;

    void Apply() override;
};

} // namespace game
