#include "effects/abilities/monsters/TraitSupport.h"

#include "effects/items/ActionSupport.h"
#include "model/Belt.h"
#include "model/Item.h"
#include "model/Tile.h"

namespace game::traits
{

bool IsWeapon(const Tile* tile)
{
    const Item* item = tile != nullptr ? tile->AsItem() : nullptr;
    return item != nullptr && item->ItemType == ItemType::Attack;
}

void DeselectSelectedWeapons()
{
    Belt* belt = actions::DungeonBelt();
    if (belt == nullptr)
    {
        return;
    }
    for (const auto& tile : belt->SafeNonNullTiles())
    {
        if (IsWeapon(tile.get()) && belt->IsTileSelected(tile.get()))
        {
            actions::Deselect(tile.get(), belt);
        }
    }
}

void SyncBelt()
{
    if (const Belt* belt = actions::DungeonBelt())
    {
        belt->SyncTiles();
    }
}

} // namespace game::traits
