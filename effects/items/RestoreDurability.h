#pragma once

#include "effects/engine/Effect.h"
#include "effects/engine/IRequiresTarget.h"

#include <memory>

namespace game
{

class Item;

// Gives durability back to an item: a fixed item by a fixed amount, or the chosen item. The
// item's durability never rises above its maximum.
class RestoreDurability final : public Effect, public IRequiresTarget
{
public:
    RestoreDurability();
    RestoreDurability(std::shared_ptr<Item> itemToRestore, int amount);
    ~RestoreDurability() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    void Apply() override;
    // Restores the fixed item first when there is one; an item target then gains the amount and
    // the restoration is announced.
    bool Apply(game::Tile* target) override;

    std::shared_ptr<Item> ItemToRestore;
    int Amount = 0;
};

} // namespace game
