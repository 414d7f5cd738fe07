#include "effects/base/filters/ArmorOnly.h"

#include "model/Item.h"

namespace game
{

bool ArmorOnly::Filter(Tile* tile) const
{
    const Item* item = tile != nullptr ? tile->AsItem() : nullptr;
    return item != nullptr && item->ItemType == ItemType::Armor;
}

TilePredicate ArmorOnly::AsPredicate()
{
    return [](Tile* tile) { return ArmorOnly().Filter(tile); };
}

} // namespace game
