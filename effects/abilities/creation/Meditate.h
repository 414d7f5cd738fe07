#pragma once

#include "model/Effect.h"

namespace game
{

// Cheapens every ability on the board by one, curses and blessings aside.
class Meditate final : public Effect
{
public:
    Meditate();
    ~Meditate() override;

    void Apply() override;

    static constexpr int COST_REDUCTION = 1;
};

} // namespace game
