#pragma once

#include "model/Effect.h"

namespace game
{

// Turns a random curse on the board into a random blessing, both drawn with the run's generator.
class Repent final : public Effect
{
public:
    Repent();
    ~Repent() override;

    void Apply() override;
};

} // namespace game
