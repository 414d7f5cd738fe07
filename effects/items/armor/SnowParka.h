#pragma once

#include "model/Effect.h"

namespace game
{

// Taken from the board, it freezes every monster of its own column and row.
class SnowParka final : public Effect
{
public:
    SnowParka();
    ~SnowParka() override;

    void OnThisTileAcquired() override;
};

} // namespace game
