#pragma once

#include <string>

namespace game
{

class Tile;

// The tiles that can be bought: items, abilities and minions.
class BuyableItem
{
public:
    virtual ~BuyableItem() = default;

    // The price in gems in the between-dungeon shop.
    virtual int GetCost() const = 0;
    // The gold paid to take the tile now, after everything in play adjusted it; never below 0.
    virtual int GetAdjustedGoldCost() const = 0;
    virtual int GetGoldCost() const = 0;
    // The stored name, without the run-wide override.
    virtual std::string GetName() const = 0;
    virtual std::string GetDescription() const = 0;
    virtual Tile* GetModel() = 0;
};

} // namespace game
