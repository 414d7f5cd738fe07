#pragma once

#include "effects/base/selectors/RefusingSelector.h"

namespace game
{

// Lists the targetable monsters of the top row, left to right; its card shows at once whether it
// can be activated.
class TargetTypeTopRowOnly final : public RefusingSelector
{
public:
    TargetTypeTopRowOnly();
    ~TargetTypeTopRowOnly() override;

    TileList ValidTargets() const override;
};

} // namespace game
