#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Wins a point of durability back for every heal while in the belt.
class DeathMask final : public Effect
{
public:
    DeathMask();
    ~DeathMask() override;

    void OnHealed() override;
};

} // namespace game
