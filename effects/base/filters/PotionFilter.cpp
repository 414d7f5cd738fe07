#include "effects/base/filters/PotionFilter.h"

#include "model/Item.h"

namespace game
{

bool PotionFilter::Filter(Tile* tile) const
{
    const Item* item = tile != nullptr ? tile->AsItem() : nullptr;
    return item != nullptr && item->ItemType == ItemType::Potion;
}

} // namespace game
