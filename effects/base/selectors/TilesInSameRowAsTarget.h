#pragma once

#include "effects/base/Effect.h"
#include "effects/base/IRequiresTarget.h"
#include "effects/base/filters/TileFilter.h"

#include <memory>

namespace game
{

// Lists the tiles of any kind in the row of its last target, left to right, other than the target,
// that pass its filter (all of them without one).
class TilesInSameRowAsTarget final : public Effect, public IRequiresTarget
{
public:
    TilesInSameRowAsTarget();
    explicit TilesInSameRowAsTarget(std::shared_ptr<TileFilter> filter);
    ~TilesInSameRowAsTarget() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    // Keeps the target whose surroundings the list describes.
    bool Apply(game::Tile* target) override;
    TileList ValidTargets() const override;

private:
    std::shared_ptr<TileFilter> _filter;
    // Not saved: set by the effect that uses the selector right before each use.
    std::weak_ptr<game::Tile> _target;
};

} // namespace game
