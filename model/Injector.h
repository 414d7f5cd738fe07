#pragma once

#include "core/Deck.h"

#include <memory>

namespace engine
{
class Random;
}

namespace game
{

class Belt;
class ShopViewModel;
class Tile;

// A few run values for screens, read at the moment of the request, with stand-alone defaults
// when no run exists.
class Injector
{
public:
    static constexpr int DEFAULT_GEMS = 35;
    static constexpr int DEFAULT_MAX_HERO_DECK_SIZE = 20;
    static constexpr int DEFAULT_HERO_DECK_SIZE = 15;

    // The run's generator, or a fresh unseeded one (owned by the injector) without a run.
    static engine::Random& Rng();
    // The dungeon's belt, or a fresh empty belt (owned by the injector) outside a dungeon.
    static game::Belt& Belt();
    static int Gems();
    // The run's shop stock; none without a run.
    static ShopViewModel* CurrentShopViewModel();
    static int MaxHeroDeckSize();
    // The run's hero deck, or a fresh stand-alone deck of random warrior cards (owned by the
    // injector) without a run.
    static Deck<Tile>& HeroDeck();
};

} // namespace game
