#pragma once

#include "effects/base/Effect.h"
#include "effects/base/IRequiresTarget.h"

#include <memory>

namespace game
{

// Lists the monsters down the column of its last target, then across the rest of its row, each
// once; without bosses when asked.
class EnemiesInSameRowAndColumn final : public Effect, public IRequiresTarget
{
public:
    EnemiesInSameRowAndColumn();
    explicit EnemiesInSameRowAndColumn(bool includeBosses);
    ~EnemiesInSameRowAndColumn() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    // Keeps the target whose surroundings the list describes.
    bool Apply(game::Tile* target) override;
    TileList ValidTargets() const override;

private:
    bool _includeBosses = true;
    // Not saved: set by the effect that uses the selector right before each use.
    std::weak_ptr<game::Tile> _target;
};

} // namespace game
