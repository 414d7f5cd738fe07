#pragma once

#include "model/CardPoolEntry.h"
#include "profile/HeroClass.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Random;
}

namespace game
{

template <class T> class Deck;
class Hero;
class Monster;
class Provider;
class SubDungeon;
class Tile;
class Trait;

// What the game's logic asks of the catalogue of tiles, perks, card pools, heroes and dungeons.
// The catalogue itself sits above the logic, so it installs itself here at start-up (the game,
// every test program, the benchmarks and the fuzzers); the logic only ever talks to Get().
// Until something is installed every question is logged as an error and gets an empty answer:
// no tile, no hero, no dungeon, an empty list, rarity 0. Main thread only.
class Catalogue
{
public:
    static constexpr const char* NOT_INSTALLED_MESSAGE = "No catalogue is installed to answer ";

    virtual ~Catalogue() = default;

    static Catalogue& Get();
    // None goes back to the empty answers.
    static void Install(std::unique_ptr<Catalogue> catalogue);

    // A fresh tile of the id with a new Guid and the provider; none for an unknown id.
    virtual std::shared_ptr<Tile> TileById(const std::string& id, Provider* provider) = 0;
    // Whether some builder makes a tile of the id; builds nothing.
    virtual bool KnowsTile(const std::string& id) = 0;
    // As TileById, for an id that must name a monster.
    virtual std::shared_ptr<Monster> MonsterById(const std::string& id, Provider* provider) = 0;
    // Makes the monster the owner of its attacks and of their effects.
    virtual void FinishMonster(Monster& monster) = 0;
    // One shared instance of every tile, in catalogue order; callers must not change them.
    virtual const std::vector<std::shared_ptr<Tile>>& AllTiles() = 0;

    // A fresh perk of the id, alive with its effect and processor; none for an unknown id.
    virtual std::shared_ptr<Trait> PerkById(const std::string& id) = 0;
    // A new prototype of every perk, without effect or processor yet.
    virtual std::vector<std::shared_ptr<Trait>> AllTraits() = 0;

    // A test a drawn tile must pass; an empty one passes every tile.
    using TileTest = std::function<bool(Tile* tile)>;
    // Up to quantity new tiles of different ids from the class's card pool that pass the filter,
    // at least as rare as minRarity; drawn with the generator given, else the run's.
    virtual std::vector<std::shared_ptr<Tile>> RandomCardsForHero(HeroClass heroClass, int quantity,
                                                                  const TileTest& filter,
                                                                  int minRarity,
                                                                  engine::Random* generator) = 0;
    virtual std::shared_ptr<Tile> RandomCardForHero(HeroClass heroClass) = 0;
    // Whether such a draw would find anything at all; draws nothing.
    virtual bool HasCardsForHero(HeroClass heroClass, const TileTest& filter, int minRarity) = 0;
    // The pools' rarity of the tile (0 common, 1 rare, 2 epic).
    virtual int RarityOf(const std::string& tileId) = 0;
    // The first tile of the class's pool that a hero level of exactly level unlocks; empty when
    // that level unlocks none.
    virtual std::string PoolTileUnlockedAt(HeroClass heroClass, int level) = 0;
    // The rows of the class's pool in table order, its neutral rows among them.
    virtual std::vector<CardPoolEntry> PoolEntriesForHero(HeroClass heroClass) = 0;

    // A new hero of the class.
    virtual std::unique_ptr<Hero> CreateHero(HeroClass heroClass) = 0;
    // The tile ids of the class's starting deck, one per card, in the order it is dealt.
    virtual std::vector<std::string> StartingDeck(HeroClass heroClass) = 0;

    // A new dungeon of the id; none for an unknown id.
    virtual std::unique_ptr<SubDungeon> SubDungeonById(const std::string& id) = 0;
    // Every dungeon, a new object each, in catalogue order.
    virtual std::vector<std::unique_ptr<SubDungeon>> GetAllSubDungeons() = 0;
    // The arranged deck of a dungeon about to start, from its own cards and the hero's deck.
    virtual Deck<Tile> GenerateDeck(SubDungeon& dungeon, Deck<Tile>& heroDeck) = 0;
};

} // namespace game
