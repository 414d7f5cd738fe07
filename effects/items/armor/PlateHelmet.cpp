#include "effects/items/armor/PlateHelmet.h"

#include "effects/items/ActionSupport.h"
#include "model/Belt.h"
#include "model/Item.h"
#include "model/ItemType.h"
#include "text/strings/Errors.h"

namespace game
{
namespace
{

bool IsWeapon(const Tile* tile)
{
    const Item* item = tile != nullptr ? tile->AsItem() : nullptr;
    return item != nullptr && item->ItemType == ItemType::Attack;
}

} // namespace

PlateHelmet::PlateHelmet() : AddBlock(ARMOR) {}

PlateHelmet::~PlateHelmet() = default;

int PlateHelmet::BlockAdded() const
{
    return ARMOR;
}

void PlateHelmet::OnActivate()
{
    // Replaces the block's own step: the weapons come off instead of the hero re-drawing.
    Effect::OnActivate();
    Belt* belt = actions::BeltFor(GetTile());
    if (belt == nullptr)
    {
        return;
    }
    for (const auto& tile : belt->SafeTiles())
    {
        if (tile != nullptr && belt->IsTileSelected(tile.get()) && IsWeapon(tile.get()))
        {
            actions::Deselect(tile.get(), belt);
        }
    }
}

bool PlateHelmet::CanSiblingTileActivate(game::Tile* tile) const
{
    return !IsWeapon(tile);
}

std::string PlateHelmet::GetCantActivateReason() const
{
    return StringResource::Errors::PLATE_HELM;
}

} // namespace game
