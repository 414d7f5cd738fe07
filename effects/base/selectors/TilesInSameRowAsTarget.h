#pragma once

#include "effects/base/selectors/TargetRelativeSelector.h"
#include "model/TileFilter.h"

#include <memory>

namespace engine
{
class ObjectMapper;
}

namespace game
{

// Lists the tiles of any kind in the row of its last target, left to right, other than the target,
// that pass its filter (all of them without one). Unlike the other selectors around a target, it
// reads the current dungeon's board.
class TilesInSameRowAsTarget final : public TargetRelativeSelector
{
public:
    TilesInSameRowAsTarget();
    explicit TilesInSameRowAsTarget(std::shared_ptr<TileFilter> filter);
    ~TilesInSameRowAsTarget() override;

    void Describe(engine::ObjectMapper& mapper);
    TileList ValidTargets() const override;

private:
    std::shared_ptr<TileFilter> _filter;
};

} // namespace game
