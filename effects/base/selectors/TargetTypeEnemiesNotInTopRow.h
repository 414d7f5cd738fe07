#pragma once

#include "effects/base/selectors/RefusingSelector.h"

namespace game
{

// Lists every monster below the top row, targetable or not, in cell order.
class TargetTypeEnemiesNotInTopRow final : public RefusingSelector
{
public:
    TargetTypeEnemiesNotInTopRow();
    ~TargetTypeEnemiesNotInTopRow() override;

    TileList ValidTargets() const override;
};

} // namespace game
