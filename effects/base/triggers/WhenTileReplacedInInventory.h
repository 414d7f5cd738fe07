#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child to the belt tile that a new tile replaces.
class WhenTileReplacedInInventory final : public TriggerEffect
{
public:
    WhenTileReplacedInInventory();
    explicit WhenTileReplacedInInventory(std::shared_ptr<Effect> onTriggerEffect);
    ~WhenTileReplacedInInventory() override;

    void OnReplaceTileInInventory(game::Tile* replacedTile) override;
};

} // namespace game
