#pragma once

#include "effects/base/Effect.h"
#include "effects/base/IRequiresTarget.h"

#include <memory>

namespace game
{

// Lists the monsters of the row of its last target, left to right, the target itself left out when
// asked.
class EnemiesInSameRowAsTarget final : public Effect, public IRequiresTarget
{
public:
    EnemiesInSameRowAsTarget();
    explicit EnemiesInSameRowAsTarget(bool excludeTarget);
    ~EnemiesInSameRowAsTarget() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    // Keeps the target whose surroundings the list describes.
    bool Apply(game::Tile* target) override;
    TileList ValidTargets() const override;

private:
    bool _excludeTarget = false;
    // Not saved: set by the effect that uses the selector right before each use.
    std::weak_ptr<game::Tile> _target;
};

} // namespace game
