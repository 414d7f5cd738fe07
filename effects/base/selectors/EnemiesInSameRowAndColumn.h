#pragma once

#include "effects/base/selectors/TargetRelativeSelector.h"

namespace engine
{
class ObjectMapper;
}

namespace game
{

// Lists the monsters down the column of its last target, then across the rest of its row, each
// once; without bosses when asked.
class EnemiesInSameRowAndColumn final : public TargetRelativeSelector
{
public:
    EnemiesInSameRowAndColumn();
    explicit EnemiesInSameRowAndColumn(bool includeBosses);
    ~EnemiesInSameRowAndColumn() override;

    void Describe(engine::ObjectMapper& mapper);
    TileList ValidTargets() const override;

private:
    bool _includeBosses = true;
};

} // namespace game
