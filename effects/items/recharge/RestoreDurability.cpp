#include "effects/items/recharge/RestoreDurability.h"

#include "core/Stat.h"
#include "engine/json/ObjectMapping.h"
#include "model/Item.h"

#include <utility>

namespace game
{

RestoreDurability::RestoreDurability() = default;

RestoreDurability::RestoreDurability(std::shared_ptr<Item> itemToRestore, int amount)
    : ItemToRestore(std::move(itemToRestore)), Amount(amount)
{
}

RestoreDurability::RestoreDurability(std::shared_ptr<TileListProvider> itemsToGiveDurabilityTo)
    : _itemsToGiveDurabilityTo(std::move(itemsToGiveDurabilityTo))
{
}

RestoreDurability::~RestoreDurability() = default;

void RestoreDurability::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("Amount", Amount);
}

void RestoreDurability::Apply()
{
    if (_itemsToGiveDurabilityTo != nullptr)
    {
        for (const auto& tile : _itemsToGiveDurabilityTo->Value())
        {
            Item* item = tile != nullptr ? tile->AsItem() : nullptr;
            if (item != nullptr && item->Durability != nullptr)
            {
                item->Durability->Update(1);
            }
        }
        return;
    }
    if (ItemToRestore != nullptr)
    {
        if (ItemToRestore->Durability != nullptr)
        {
            ItemToRestore->Durability->Update(Amount);
        }
        return;
    }
    Item* own = GetTile() != nullptr ? GetTile()->AsItem() : nullptr;
    if (own != nullptr && own->Durability != nullptr)
    {
        own->Durability->Update(Amount);
    }
}

bool RestoreDurability::Apply(game::Tile* target)
{
    if (ItemToRestore != nullptr || _itemsToGiveDurabilityTo != nullptr)
    {
        Apply();
    }
    Item* item = target != nullptr ? target->AsItem() : nullptr;
    if (item == nullptr)
    {
        return false;
    }
    if (item->Durability != nullptr)
    {
        item->Durability->Update(Amount);
    }
    Effect::NotifyOnDurabilityRestored(item);
    return true;
}

} // namespace game
