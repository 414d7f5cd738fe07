#pragma once

#include "effects/base/selectors/RefusingSelector.h"

namespace game
{

// Lists the monsters on the board that can be targeted and are not bosses, in cell order.
class TargetTypeNonBossMonsters final : public RefusingSelector
{
public:
    TargetTypeNonBossMonsters();
    ~TargetTypeNonBossMonsters() override;

    TileList ValidTargets() const override;
};

} // namespace game
