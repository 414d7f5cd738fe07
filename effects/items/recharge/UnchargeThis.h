#pragma once

#include "model/Effect.h"

namespace game
{

// Uncharges every counter of its own tile.
class UnchargeThis final : public Effect
{
public:
    UnchargeThis();
    ~UnchargeThis() override;

    void Apply() override;
};

} // namespace game
