#pragma once

#include "model/TileFilter.h"

namespace game
{

// Passes abilities whose printed cost, before any adjustment, is below a bound.
class FilterAbilityWithCostLessThan final : public TileFilter
{
public:
    FilterAbilityWithCostLessThan();
    explicit FilterAbilityWithCostLessThan(int lessThanCost);
    ~FilterAbilityWithCostLessThan() override;

    void Describe(engine::ObjectMapper& mapper);
    bool Filter(Tile* tile) const override;

private:
    int _lessThanCost = 0;
};

} // namespace game
