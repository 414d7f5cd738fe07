#pragma once

#include "effects/base/selectors/RefusingSelector.h"

namespace game
{

// Lists every tile below the top row, of any kind, in cell order; a tile counts as in the top row
// when it is the very tile held there.
class TargetTypeTilesNotInTopRow final : public RefusingSelector
{
public:
    TargetTypeTilesNotInTopRow();
    ~TargetTypeTilesNotInTopRow() override;

    TileList ValidTargets() const override;
};

} // namespace game
