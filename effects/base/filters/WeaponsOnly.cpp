#include "effects/base/filters/WeaponsOnly.h"

#include "model/Item.h"

namespace game
{

bool WeaponsOnly::Filter(Tile* tile) const
{
    const Item* item = tile != nullptr ? tile->AsItem() : nullptr;
    return item != nullptr && item->ItemType == ItemType::Attack;
}

} // namespace game
