#pragma once

#include "model/TileFilter.h"

namespace game
{

// Passes items and abilities whose gold cost after every adjustment is at most a bound.
class TileCostFilterLessThanOrEqual final : public TileFilter
{
public:
    TileCostFilterLessThanOrEqual();
    explicit TileCostFilterLessThanOrEqual(int max);
    ~TileCostFilterLessThanOrEqual() override;

    void Describe(engine::ObjectMapper& mapper);
    bool Filter(Tile* tile) const override;

private:
    int _maxValue = 0;
};

} // namespace game
