#pragma once

#include "core/ViewModel.h"

#include <memory>
#include <vector>

namespace game
{

class Tile;

// The stock of the between-dungeon gem shop, saved with the run; a bought slot holds none. A
// shop is replaced, never restocked in place.
class ShopViewModel : public ViewModel
{
public:
    static constexpr int STOCK_SIZE = 6;
    static constexpr int SEED_OFFSET = 100000;
    // What a reroll adds to the run's reroll count to seed its new stock.
    static constexpr int REROLL_SEED_OFFSET = 101000;

    // Up to six distinct tiles of the run hero's pool (the warrior's without a hero), drawn with
    // a generator seeded from the offset, the run's seed and the dungeon index, so that the same
    // run, dungeon and offset always stock the same shop. Without a run the shop is empty.
    static std::unique_ptr<ShopViewModel> CreateTileShop(int seedOffset);

    std::vector<std::shared_ptr<Tile>> Items;
};

} // namespace game
