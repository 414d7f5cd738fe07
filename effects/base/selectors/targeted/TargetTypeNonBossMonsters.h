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
    // Refuses activation, with the ability's no-target text, while no monster it lists can be
    // picked now (in a battle: the monster fought is not one of them).
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::GetCantActivateReason;
};

} // namespace game
