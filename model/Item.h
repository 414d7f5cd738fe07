#pragma once

#include "model/BuyableItem.h"
#include "model/ItemType.h"
#include "model/PrimaryAttributeType.h"
#include "model/Tile.h"

#include <memory>
#include <string>

namespace game
{

class Stat;

// A weapon, armour, potion, ranged weapon, trap or other piece of equipment: a tile the player
// buys with gold from the board and carries in the belt.
class Item : public Tile, public BuyableItem
{
public:
    Item();
    ~Item() override;

    Item* AsItem() override { return this; }
    void Describe(engine::ObjectMapper& mapper);

    // Gold covers the adjusted cost and no effect forbids taking it. Needs a dungeon.
    bool CanAcquire() const override;
    // An effect's own reason wins over the lack of gold.
    std::string CantAcquireReason() const override;
    bool CanActivate() const override { return true; }

    int GetCost() const override;
    int GetAdjustedGoldCost() const override { return AdjustedCost(); }
    int GetGoldCost() const override { return Cost; }
    std::string GetName() const override { return Name; }
    std::string GetDescription() const override { return Tile::GetDescription(); }
    Tile* GetModel() override { return this; }

    bool IsPiercing() const;
    // The durability one use consumes: 1 plus the effects' adjustments, at least 0.
    int DurabilityUsed() const;
    // The effects' damage, passed through the hero's perks unless minions alone may use it.
    int DamageAmount() const;
    // The gold the player pays to take it now. A trap costs its Cost; otherwise the belt, the
    // board, the item itself, the dungeon, the current journey dungeon, the run and the perks
    // adjust it, in that order; never below 0.
    int AdjustedCost() const;

    std::string Sprite;
    int Cost = 0;
    std::unique_ptr<Stat> Durability;
    game::ItemType ItemType = game::ItemType::Other;
    PrimaryAttributeType PrimaryAttribute = PrimaryAttributeType::None;

protected:
    std::string EmptyDescriptionText() const override;
};

} // namespace game
