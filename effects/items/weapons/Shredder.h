#pragma once

#include "model/Effect.h"

namespace game
{

// A piercing weapon that arrives in pairs: taking one drawn from the dungeon adds a marked copy,
// and the marked copy makes none of its own.
class Shredder final : public Effect
{
public:
    Shredder();
    ~Shredder() override;

    void OnThisTileAcquired() override;
    bool IgnoresArmor() const override { return true; }
};

} // namespace game
