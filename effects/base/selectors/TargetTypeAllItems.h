#pragma once

#include "effects/base/Effect.h"

#include <string>

namespace game
{

// Lists the items of any kind on its tile's board that can be targeted, in cell order.
class TargetTypeAllItems final : public Effect
{
public:
    TargetTypeAllItems();
    ~TargetTypeAllItems() override;

    TileList ValidTargets() const override;
    // Refuses activation, with the no-target text, while the list is empty.
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::GetCantActivateReason;
};

} // namespace game
