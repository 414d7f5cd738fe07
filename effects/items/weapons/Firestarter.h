#pragma once

#include "model/Effect.h"

namespace game
{

// Taken from the board, it sets every monster beside it burning, two levels deep.
class Firestarter final : public Effect
{
public:
    Firestarter();
    ~Firestarter() override;

    void OnThisTileAcquired() override;

    // The burn level landed, shown one higher.
    static constexpr int BURN_LEVEL = 1;
};

} // namespace game
