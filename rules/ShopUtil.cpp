#include "rules/ShopUtil.h"

#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/ShopViewModel.h"
#include "model/Tile.h"
#include "profile/HeroClass.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/Prestige.h"
#include "rules/PrestigeLevel.h"

#include <algorithm>
#include <cstddef>
#include <utility>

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

ShopOutcome ShopUtil::TryBuy(int stockIndex)
{
    GameState* meta = CurrentRun::Meta();
    if (meta == nullptr || meta->CurrentShopViewModel == nullptr || stockIndex < 0)
    {
        return ShopOutcome::Refused;
    }
    auto& items = meta->CurrentShopViewModel->Items;
    const auto slot = static_cast<std::size_t>(stockIndex);
    if (slot >= items.size() || items[slot] == nullptr)
    {
        return ShopOutcome::Refused;
    }
    const int price = CostForTile(*items[slot]);
    if (meta->Gems() < price)
    {
        return ShopOutcome::NotEnoughGems;
    }
    std::shared_ptr<Tile> bought = std::move(items[slot]);
    items[slot] = nullptr;
    meta->HeroDeck.AddCard(bought);
    meta->UpdateGems(-price);
    Effect::NotifyTilePurchasedInShop(bought.get());
    SaveBetweenDungeons();
    return ShopOutcome::Done;
}

ShopOutcome ShopUtil::TryReroll()
{
    GameState* meta = CurrentRun::Meta();
    if (meta == nullptr)
    {
        return ShopOutcome::Refused;
    }
    const int cost = RerollCost();
    if (meta->Gems() < cost)
    {
        return ShopOutcome::NotEnoughGems;
    }
    ++meta->ShopRerolls;
    meta->CurrentShopViewModel =
        ShopViewModel::CreateTileShop(meta->ShopRerolls + ShopViewModel::REROLL_SEED_OFFSET);
    meta->UpdateGems(-cost);
    SaveBetweenDungeons();
    return ShopOutcome::Done;
}

int ShopUtil::TrashGemChange(const Tile& tile)
{
    return tile.IsCurse ? -CurseRemovalCost() : BaseGemsFromTrash();
}

bool ShopUtil::CanTrash()
{
    const GameState* meta = CurrentRun::Meta();
    if (meta == nullptr)
    {
        return false;
    }
    return meta->CustomModifiers == nullptr || meta->CustomModifiers->IsDeckModifiable;
}

ShopOutcome ShopUtil::TryTrash(const std::shared_ptr<Tile>& tile)
{
    GameState* meta = CurrentRun::Meta();
    if (tile == nullptr || !CanTrash())
    {
        return ShopOutcome::Refused;
    }
    const auto cards = meta->HeroDeck.Cards();
    if (std::find(cards.begin(), cards.end(), tile) == cards.end())
    {
        return ShopOutcome::Refused;
    }
    const int change = TrashGemChange(*tile);
    if (meta->Gems() + change < 0)
    {
        return ShopOutcome::NotEnoughGems;
    }
    meta->UpdateGems(change);
    meta->HeroDeck.RemoveCard(tile);
    SaveBetweenDungeons();
    return ShopOutcome::Done;
}

void ShopUtil::SaveBetweenDungeons()
{
    if (const auto& save = Storage::Instance().ActiveSave)
    {
        save->Save(false);
        return;
    }
    CurrentRun::Instance().SaveToFile(false);
}

} // namespace game
