#pragma once

#include <memory>

namespace game
{

class Tile;

// How a purchase, a reroll or a trash between dungeons ended.
enum class ShopOutcome
{
    Done,
    NotEnoughGems,
    // No run, an empty or missing slot, a tile not in the deck, or a deck the run may not change.
    Refused,
};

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

    // Buys entry stockIndex of the run's shop: the tile joins the hero deck, its slot stays
    // empty for the rest of this stop, the price leaves the gems, the purchase is announced and
    // the profile and the run are saved. Nothing changes unless it is Done.
    static ShopOutcome TryBuy(int stockIndex);
    // Pays RerollCost for a whole new stock (also refilling bought slots) drawn for the new
    // reroll count, and saves.
    static ShopOutcome TryReroll();
    // What trashing the tile does to the gems: a curse costs CurseRemovalCost, anything else
    // gives BaseGemsFromTrash.
    static int TrashGemChange(const Tile& tile);
    // Whether the run lets the player trash from the hero deck: a run exists and its modifiers
    // allow deck changes.
    static bool CanTrash();
    // Takes the tile out of the run's hero deck for its gem change, and saves.
    static ShopOutcome TryTrash(const std::shared_ptr<Tile>& tile);
    // Every change of the gems or the hero deck between dungeons is written at once: the profile
    // and then the run (the run alone when no profile is loaded).
    static void SaveBetweenDungeons();
};

} // namespace game
