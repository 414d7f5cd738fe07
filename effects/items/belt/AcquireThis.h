#pragma once

#include "model/Effect.h"

namespace game
{

// Takes its own tile from the board into the belt, free.
class AcquireThis final : public Effect
{
public:
    AcquireThis();
    ~AcquireThis() override;

    void Apply() override;
};

} // namespace game
