#pragma once

#include "effects/base/Effect.h"

#include <string>

namespace game
{

// Lists every monster below the top row, targetable or not, in cell order.
class TargetTypeEnemiesNotInTopRow final : public Effect
{
public:
    TargetTypeEnemiesNotInTopRow();
    ~TargetTypeEnemiesNotInTopRow() override;

    TileList ValidTargets() const override;
    // Refuses activation, with the no-target text, while the list is empty.
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::GetCantActivateReason;
};

} // namespace game
