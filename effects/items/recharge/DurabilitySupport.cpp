#include "effects/items/recharge/DurabilitySupport.h"

#include "core/Stat.h"
#include "model/Item.h"

namespace game::weapons
{

void RestoreOne(Tile* tile)
{
    Item* item = tile != nullptr ? tile->AsItem() : nullptr;
    if (item != nullptr && item->Durability != nullptr)
    {
        item->Durability->Update(1);
    }
}

} // namespace game::weapons
