#pragma once

#include "model/Effect.h"
#include "model/TileFilter.h"

#include <memory>

namespace game
{

// Lists the tiles on the board that pass a filter, in cell order.
class TargetTypeFilter final : public Effect
{
public:
    TargetTypeFilter();
    explicit TargetTypeFilter(std::shared_ptr<TileFilter> filter);
    ~TargetTypeFilter() override;

    void Describe(engine::ObjectMapper& mapper);
    TileList ValidTargets() const override;

    std::shared_ptr<TileFilter> Filter;
};

} // namespace game
