#pragma once

#include "effects/base/Effect.h"

#include <string>

namespace game
{

// Lists the monsters on the board that can be targeted and are not bosses, in cell order.
class TargetTypeNonBossMonsters final : public Effect
{
public:
    TargetTypeNonBossMonsters();
    ~TargetTypeNonBossMonsters() override;

    TileList ValidTargets() const override;
    // Refuses activation, with the no-target text, while the list is empty.
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::GetCantActivateReason;
};

} // namespace game
