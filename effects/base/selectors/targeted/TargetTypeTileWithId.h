#pragma once

#include "effects/base/TargetedEffect.h"

#include <string>

namespace game
{

// Lists the tiles of one id on the board, in cell order.
class TargetedEffect::TargetTypeTileWithId final : public Effect
{
public:
    TargetTypeTileWithId();
    explicit TargetTypeTileWithId(std::string tileId);
    ~TargetTypeTileWithId() override;

    void Describe(engine::ObjectMapper& mapper);
    TileList ValidTargets() const override;
    // Refuses activation, with the no-target text, while the list is empty.
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::GetCantActivateReason;
    // Shows at once whether its tile can be activated.
    void OnAddedToDungeon(game::Tile* tile) override;

    std::string TileId;
};

} // namespace game
