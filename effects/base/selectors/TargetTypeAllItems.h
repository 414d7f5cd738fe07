#pragma once

#include "effects/base/selectors/RefusingSelector.h"

namespace game
{

// Lists the items of any kind on its tile's board that can be targeted, in cell order.
class TargetTypeAllItems final : public RefusingSelector
{
public:
    TargetTypeAllItems();
    ~TargetTypeAllItems() override;

    TileList ValidTargets() const override;
};

} // namespace game
