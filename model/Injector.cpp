#include "model/Injector.h"

#include "engine/Random.h"
#include "model/Belt.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/ShopViewModel.h"
#include "model/Tile.h"
#include "rules/HeroUtil.h"

namespace game
{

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
    return HeroUtil::MaxDeckSize(meta->Hero.get());
}

Deck<Tile>& Injector::HeroDeck()
{
    if (GameState* meta = CurrentRun::Meta())
    {
        return meta->HeroDeck;
    }
    // Without a run, a new deck of warrior cards on every read.
    static Deck<Tile> standAlone;
    standAlone.Empty();
    standAlone.AddCards(Catalogue::Get().RandomCardsForHero(
        HeroClass::warrior, DEFAULT_HERO_DECK_SIZE, {}, 0, nullptr));
    return standAlone;
}

} // namespace game
