#pragma once

#include "effects/base/Effect.h"

#include <string>

namespace game
{

// Lists the targetable monsters of the top and middle rows, in cell order.
class TargetTypeMonstersNotInBottomRow final : public Effect
{
public:
    TargetTypeMonstersNotInBottomRow();
    ~TargetTypeMonstersNotInBottomRow() override;

    TileList ValidTargets() const override;
    // Refuses activation, with the no-target text, while the list is empty.
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::GetCantActivateReason;
    // Shows at once whether its tile can be activated.
    void OnAddedToDungeon(game::Tile* tile) override;
};

} // namespace game
