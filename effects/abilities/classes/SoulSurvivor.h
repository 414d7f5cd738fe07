#pragma once

#include "model/Effect.h"

namespace game
{

// Taken, it destroys every minion of the belt and as many non-boss monsters, picked with the
// run's generator.
class SoulSurvivor final : public Effect
{
public:
    SoulSurvivor();
    ~SoulSurvivor() override;

    void OnThisTileAcquired() override;

    static constexpr int DAMAGE = 99;
};

} // namespace game
