#pragma once

namespace game
{

class Tile;

// The gem prices of the between-dungeon shop.
class ShopUtil
{
public:
    static constexpr int BASE_CURSE_REMOVAL_COST = 30;
    static constexpr int BASE_GEMS_FROM_TRASH = 5;

    // By the rarity of the tile's card-pool row (a tile the pools do not list counts as
    // common), then through the shop-cost rule of every prestige level from 0 up to the run's,
    // in increasing order.
    static int CostForTile(const Tile& tile);
    // 5 before the first reroll of the run, 10 before the second, 15 from then on.
    static int RerollCost();
    static int CurseRemovalCost() { return BASE_CURSE_REMOVAL_COST; }
    static int BaseGemsFromTrash() { return BASE_GEMS_FROM_TRASH; }
    // The price of a card-pool rarity: 0 common, 1 rare, 2 epic, anything else the fallback.
    static int CostForRarity(int rarity);
};

} // namespace game
