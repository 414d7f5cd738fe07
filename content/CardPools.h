#pragma once

#include "model/CardPoolEntry.h"
#include "model/TilePredicate.h"
#include "profile/HeroClass.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine
{
class Random;
}

namespace game
{

class Gashapon;
class Tile;

// The weighted pools of cards each hero class is offered, read once from the "card-pools" table
// of the "data" pack. Main thread only.
class CardPools
{
public:
    static constexpr const char* NO_POOL_MESSAGE = "No card pool found for ";

    // Reads the table from the loaded "data" pack; a missing pack or table leaves the pools
    // empty and says so in the log.
    static void Load();
    // Replaces the pools with those of the table text (a header line, then one row per line).
    // A malformed row is skipped with a warning naming its line.
    static void LoadFromText(std::string_view text);

    // The class's pool in table order; an unknown class logs and gets the warrior's.
    static const std::vector<CardPoolEntry>& CardEntriesForHero(HeroClass heroClass);
    // The first row of the id, or a common warrior row for an id that has none.
    static CardPoolEntry EntryForTileId(const std::string& tileId);
    // A bag of the tickets of the class's rows that the hero's level unlocks, at least as rare as
    // minRarity and passing the filter when one is given.
    static Gashapon CreateGashaponForHero(HeroClass heroClass, const TilePredicate& filter,
                                          int minRarity);
    // Up to quantity new tiles of different ids drawn from the class's pool (and the run
    // modifier's second class), passing the filter and every run-wide effect's random-tile
    // filter; with the generator given, else the run's. Empty when nothing qualifies.
    static std::vector<std::shared_ptr<Tile>> RandomCardsForHero(HeroClass heroClass, int quantity,
                                                                 const TilePredicate& filter,
                                                                 int minRarity,
                                                                 engine::Random* generator);
    static std::shared_ptr<Tile> RandomCardForHero(HeroClass heroClass);
    // Whether such a draw would find anything at all; draws nothing.
    static bool HasCardsForHero(HeroClass heroClass, const TilePredicate& filter, int minRarity);

private:
    struct Pools
    {
        std::map<game::HeroClass, std::vector<CardPoolEntry>> HeroToCardPoolMap;
        std::unordered_map<std::string, CardPoolEntry> _tileIdToCardPoolMap;
    };
    static Pools& Instance();
    // The tickets of a draw: the class's (and the second class's) rows that pass the filter and
    // the run-wide random-tile filters, without the daily run's banned ids.
    static Gashapon OfferGashapon(HeroClass heroClass, const TilePredicate& filter, int minRarity);
};

} // namespace game
