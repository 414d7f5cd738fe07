#pragma once

#include "effects/base/selectors/RefusingSelector.h"

namespace game
{

// Lists the targetable monsters of the top and middle rows, in cell order; its card shows at once
// whether it can be activated.
class TargetTypeMonstersNotInBottomRow final : public RefusingSelector
{
public:
    TargetTypeMonstersNotInBottomRow();
    ~TargetTypeMonstersNotInBottomRow() override;

    TileList ValidTargets() const override;
};

} // namespace game
