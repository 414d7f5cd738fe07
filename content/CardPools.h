#pragma once

#include "effects/engine/filters/TilePredicate.h"
#include "model/HeroClass.h"

#include <memory>
#include <vector>

namespace engine
{
class Random;
}

namespace game
{

class Tile;

// The weighted pools of cards each hero class is offered.
class CardPools
{
public:
    // Up to quantity distinct new tiles drawn from the class's pool rows whose rarity is at
    // least minRarity and that pass the filter and every run-wide effect's random-tile filter;
    // with the generator given, else the run's, else a new unseeded one. Empty when nothing
    // qualifies.
    // TODO: the pools and their draw arrive with the card pool table; until then nothing
    // qualifies.
    static std::vector<std::shared_ptr<Tile>> RandomCardsForHero(HeroClass heroClass, int quantity,
                                                                 const TilePredicate& filter,
                                                                 int minRarity,
                                                                 engine::Random* generator);
};

} // namespace game
