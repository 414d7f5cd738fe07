#pragma once

#include "effects/base/TargetedEffect.h"

namespace game
{

// Lists the monsters on the board that are not bosses, in cell order, whether they can be targeted
// or not.
class TargetedEffect::TargetTypeNonBossMonsters final : public Effect
{
public:
    TargetTypeNonBossMonsters();
    ~TargetTypeNonBossMonsters() override;

    TileList ValidTargets() const override;
};

} // namespace game
