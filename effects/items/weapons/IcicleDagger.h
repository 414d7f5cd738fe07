#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Wins a point of durability back for every freeze laid on a monster while in the belt.
class IcicleDagger final : public Effect
{
public:
    IcicleDagger();
    ~IcicleDagger() override;
};

} // namespace game
