#include "effects/base/triggers/WhenTileReplacedInInventory.h"

#include <utility>

namespace game
{

WhenTileReplacedInInventory::WhenTileReplacedInInventory() = default;

WhenTileReplacedInInventory::WhenTileReplacedInInventory(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenTileReplacedInInventory::~WhenTileReplacedInInventory() = default;

void WhenTileReplacedInInventory::OnReplaceTileInInventory(game::Tile* replacedTile)
{
    Fire(replacedTile);
}

} // namespace game
