#include "rules/ShopUtil.h"

namespace game
{
namespace
{

// The price of a tile whose card-pool rarity is none of the known ones.
constexpr int UNKNOWN_RARITY_COST = 5;

} // namespace

// TODO: the price follows the rarity of the tile's card-pool entry and the prestige levels of the
// run's hero class once the card pools and prestige rules exist.
int ShopUtil::CostForTile(const Tile& /*tile*/)
{
    return UNKNOWN_RARITY_COST;
}

} // namespace game
