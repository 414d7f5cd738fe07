#pragma once

#include "effects/base/Effect.h"

#include <string>

namespace game
{

// Lists every tile below the top row, of any kind, in cell order; a tile counts as in the top row
// when it is the very tile held there.
class TargetTypeTilesNotInTopRow final : public Effect
{
public:
    TargetTypeTilesNotInTopRow();
    ~TargetTypeTilesNotInTopRow() override;

    TileList ValidTargets() const override;
    // Refuses activation, with the no-target text, while the list is empty.
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::GetCantActivateReason;
};

} // namespace game
