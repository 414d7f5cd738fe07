#pragma once

#include "model/Effect.h"

namespace game
{

// While this tile is held, taking a tombstone costs that much less health.
class ReduceSummonCost final : public Effect
{
public:
    ReduceSummonCost();
    explicit ReduceSummonCost(int reductionAmount);
    ~ReduceSummonCost() override;

    void Describe(engine::ObjectMapper& mapper);

private:
    int _reductionAmount = 0;
};

} // namespace game
