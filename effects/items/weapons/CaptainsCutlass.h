#pragma once

#include "model/Effect.h"

namespace game
{

// Taken from the board, it robs every monster of its row and column of one gold each.
class CaptainsCutlass final : public Effect
{
public:
    CaptainsCutlass();
    ~CaptainsCutlass() override;

    void OnThisTileAcquired() override;
};

} // namespace game
