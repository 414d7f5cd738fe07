#pragma once

#include "model/Effect.h"

namespace game
{

// Arrives spent, so it can be used only once its recharge counter has seen enough defeats; using
// it raises the hero's base attack by one.
class NinjaTraining final : public Effect
{
public:
    NinjaTraining();
    ~NinjaTraining() override;

    void Apply() override;
    void OnThisTileAcquired() override;
};

} // namespace game
