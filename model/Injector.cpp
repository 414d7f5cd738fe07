#include "model/Injector.h"

#include "engine/Random.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Tile.h"
#include "rules/ShopViewModel.h"

namespace game
{
namespace
{

// Base size of the hero deck and what each completed dungeon adds to it.
constexpr int BASE_MAX_DECK_SIZE = 10;
constexpr int MAX_DECK_SIZE_PER_DUNGEON = 2;

} // namespace

engine::Random& Injector::Rng()
{
    if (GameState* meta = CurrentRun::Meta())
    {
        return meta->Rng;
    }
    static engine::Random standAlone = engine::Random::Unseeded();
    standAlone = engine::Random::Unseeded();
    return standAlone;
}

Belt& Injector::Belt()
{
    if (DungeonState* dungeon = CurrentRun::Dungeon();
        dungeon != nullptr && dungeon->Belt != nullptr)
    {
        return *dungeon->Belt;
    }
    // A fresh empty belt on every read; the object stays, so an earlier reference never dangles.
    static game::Belt standAlone;
    for (const auto& tile : standAlone.SelectedTiles())
    {
        standAlone.SelectTile(tile, false);
    }
    standAlone.Tiles = {};
    return standAlone;
}

int Injector::Gems()
{
    const GameState* meta = CurrentRun::Meta();
    return meta != nullptr ? meta->Gems() : DEFAULT_GEMS;
}

ShopViewModel* Injector::CurrentShopViewModel()
{
    GameState* meta = CurrentRun::Meta();
    return meta != nullptr ? meta->CurrentShopViewModel.get() : nullptr;
}

int Injector::MaxHeroDeckSize()
{
    const GameState* meta = CurrentRun::Meta();
    if (meta == nullptr)
    {
        return DEFAULT_MAX_HERO_DECK_SIZE;
    }
    if (meta->Hero == nullptr)
    {
        return 0;
    }
    // TODO: run-wide effects, perks and prestige levels adjust the limit with the deck rules.
    return BASE_MAX_DECK_SIZE + MAX_DECK_SIZE_PER_DUNGEON * meta->DungeonsCompleted;
}

Deck<Tile>& Injector::HeroDeck()
{
    if (GameState* meta = CurrentRun::Meta())
    {
        return meta->HeroDeck;
    }
    static Deck<Tile> standAlone;
    standAlone.Empty();
    // TODO: fills with DEFAULT_HERO_DECK_SIZE random warrior cards from the card pools once the
    // catalogue has them.
    return standAlone;
}

} // namespace game
