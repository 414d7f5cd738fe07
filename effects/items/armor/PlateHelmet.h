#pragma once

#include "effects/items/block/AddBlock.h"

#include <string>

namespace game
{

// Selecting the helm drops every selected weapon, and no weapon can be selected beside it.
class PlateHelmet final : public AddBlock
{
public:
    PlateHelmet();
    ~PlateHelmet() override;

    static constexpr int ARMOR = 6;

    int BlockAdded() const override;
    void OnActivate() override;
    bool CanSiblingTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::GetCantActivateReason;
};

} // namespace game
