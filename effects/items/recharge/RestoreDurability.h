#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>
#include <vector>

namespace game
{

class Item;

// Gives durability back to an item: a fixed item by a fixed amount, every item of a list by 1, or
// the chosen item. Without a fixed item or a list, a use without a target restores the item that
// holds the effect: an item that mends itself names no item, so it holds no reference to itself
// and keeps working after a reload. The item's durability never rises above its maximum.
class RestoreDurability final : public Effect, public IRequiresTarget
{
public:
    RestoreDurability();
    RestoreDurability(std::shared_ptr<Item> itemToRestore, int amount);
    using TileListProvider = IProvidesValue<std::vector<std::shared_ptr<game::Tile>>>;
    // The list is read at each use; it is not saved (no saved kind of list provider exists), so
    // the builder that makes this form sets it again.
    explicit RestoreDurability(std::shared_ptr<TileListProvider> itemsToGiveDurabilityTo);
    ~RestoreDurability() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    void Apply() override;
    // Restores the fixed item first when there is one; an item target then gains the amount and
    // the restoration is announced.
    bool Apply(game::Tile* target) override;

    std::shared_ptr<Item> ItemToRestore;
    int Amount = 0;

private:
    std::shared_ptr<TileListProvider> _itemsToGiveDurabilityTo;
};

} // namespace game
