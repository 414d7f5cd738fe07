#include "rules/ShopUtil.h"

#include "effects/base/Effect.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "profile/HeroClass.h"
#include "rules/Prestige.h"
#include "rules/PrestigeLevel.h"

#include <algorithm>

namespace game
{
namespace
{

constexpr int SHOP_COMMON = 15;
constexpr int SHOP_RARE = 25;
constexpr int SHOP_EPIC = 40;
// The price of a tile whose card-pool rarity is none of the known ones.
constexpr int UNKNOWN_RARITY_COST = 5;
constexpr int REROLL_STEP = 5;
constexpr int MAX_REROLL_COST = 15;

// From the tile's card-pool row; a tile without one counts as common.
int RarityOf(const Tile& tile)
{
    return Catalogue::Get().RarityOf(tile.Id);
}

} // namespace

int ShopUtil::CostForRarity(int rarity)
{
    switch (rarity)
    {
    case 0:
        return SHOP_COMMON;
    case 1:
        return SHOP_RARE;
    case 2:
        return SHOP_EPIC;
    default:
        return UNKNOWN_RARITY_COST;
    }
}

int ShopUtil::CostForTile(const Tile& tile)
{
    int price = CostForRarity(RarityOf(tile));
    const GameState* meta = CurrentRun::Meta();
    if (meta == nullptr)
    {
        return price;
    }
    const HeroClass heroClass = meta->Hero != nullptr ? meta->Hero->HeroClass : HeroClass::warrior;
    const int top = std::min(meta->PrestigeLevel, Prestige::MAX_LEVEL);
    for (int level = 0; level <= top; ++level)
    {
        const PrestigeLevel prestige = Prestige::GetLevel(heroClass, level);
        if (!prestige.EffectGenerator)
        {
            continue;
        }
        const auto effect = prestige.EffectGenerator();
        if (effect != nullptr && effect->ModifyShopCostFunc)
        {
            price = effect->ModifyShopCostFunc(price);
        }
    }
    return price;
}

int ShopUtil::RerollCost()
{
    const GameState* meta = CurrentRun::Meta();
    const int rerolls = meta != nullptr ? meta->ShopRerolls : 0;
    return std::min(MAX_REROLL_COST, REROLL_STEP * rerolls + REROLL_STEP);
}

} // namespace game
