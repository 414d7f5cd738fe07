#include "effects/base/filters/ItemTypeFilter.h"

#include "engine/json/ObjectMapping.h"
#include "model/Item.h"
#include "model/ItemTypeNames.h"

namespace game
{

ItemTypeFilter::ItemTypeFilter() = default;

ItemTypeFilter::ItemTypeFilter(game::ItemType itemType) : ItemType(itemType) {}

ItemTypeFilter::~ItemTypeFilter() = default;

void ItemTypeFilter::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("ItemType", ItemType);
}

bool ItemTypeFilter::Filter(Tile* tile) const
{
    const Item* item = tile != nullptr ? tile->AsItem() : nullptr;
    return item != nullptr && item->ItemType == ItemType;
}

} // namespace game
