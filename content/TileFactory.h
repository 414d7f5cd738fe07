#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game
{

class Monster;
class Provider;
class Tile;
class Trait;

// Builds every tile and perk of the catalogue by id, fresh on every request. A tile's id is the
// name of its builder; the builders live in the category files of content/, each ending with
// its table of ids, and the union of those tables, put in the catalogue's fixed order, is the
// catalogue. Everything runs on the main thread.
class TileFactory
{
public:
    using Builder = std::function<std::shared_ptr<Tile>()>;
    using PerkBuilder = std::function<std::shared_ptr<Trait>()>;
    // Finds the builder of an id, or an empty builder for an id it does not know.
    using BuilderLookup = std::function<Builder(const std::string& id)>;
    using PerkBuilderLookup = std::function<PerkBuilder(const std::string& id)>;

    static constexpr const char* UNKNOWN_TILE_MESSAGE = "NO TILE WITH THAT NAME ";
    // Logged, followed by the id, when the id names a perk rather than a tile.
    static constexpr const char* NULL_DATA_MESSAGE = "Failure! Data was null for ";

    // A fresh tile with a new Guid, its Id and the provider; a monster's attacks are owned by
    // it. An unknown id (or one of another letter case) is logged and yields none, and so is
    // the id of a perk.
    static std::shared_ptr<Tile> TileById(const std::string& id, Provider* provider);
    // Whether a tile builder (the installed lookup's, or the catalogue's) answers to the id;
    // nothing is built or logged.
    static bool KnowsTile(const std::string& id);
    // As TileById, for an id that must name a monster; anything else is logged and yields none.
    static std::shared_ptr<Monster> MonsterById(const std::string& id, Provider* provider);
    // The tile the id names, built once with the global provider and kept until another builder
    // lookup is installed: for reading what a tile is (its kind, type, flags and price rules)
    // where a fresh build each time would be wasted, as when the card pools test every row
    // against a filter. It is shared: never change it, put it anywhere or hand it out. None, as
    // from TileById, for an id that builds nothing; that answer is not kept.
    static Tile* Prototype(const std::string& id);
    // A fresh perk with its own effect and processor, its Id, and the global provider as its
    // context. An unknown id is logged and yields none.
    static std::shared_ptr<Trait> PerkById(const std::string& id);
    // The perk exactly as its builder makes it, with its Id: generators, but no effect or
    // processor of its own (a hero's starting perk, which the dungeon hero's copy brings to
    // life). None, without a complaint, for an id no builder knows.
    static std::shared_ptr<Trait> PerkPrototypeById(const std::string& id);
    // A plain tile showing the perk's name and stored description, left out of the
    // encyclopedia; its texts are empty when the perk is unknown.
    static std::shared_ptr<Tile> PerkMockTile(const std::string& perkId);
    // Every attack of the monster, and every attack part's effect, belongs to it.
    static void FinishMonster(Monster& monster);

    // One instance of every tile of the catalogue, in catalogue order, built on first use and
    // kept; the tiles are shared and callers must not change them.
    static const std::vector<std::shared_ptr<Tile>>& AllTiles();
    // One new prototype of every perk, in the order of the perk lists, on every call; each
    // carries its generators but no processor or effect yet.
    static std::vector<std::shared_ptr<Trait>> AllTraits();
    // The ids of the catalogue's own builders, tiles first, each list in catalogue order.
    static std::vector<std::string> TileIds();
    static std::vector<std::string> PerkIds();
    // The catalogue's own tables unless another lookup is installed (tools and tests put their
    // own builders here); an empty lookup restores the catalogue.
    static void SetBuilderLookup(BuilderLookup lookup);
    static void SetPerkBuilderLookup(PerkBuilderLookup lookup);
    // The list AllTiles answers, from the catalogue unless tools or tests install their own;
    // an empty lookup restores the catalogue. The kept list is built again after each change.
    using AllTilesLookup = std::function<std::vector<std::shared_ptr<Tile>>()>;
    static void SetAllTilesLookup(AllTilesLookup lookup);

    // The builders, each named by its id. Called directly, a builder gives a tile with no Guid
    // and no provider, carrying its own name as its id.
    static std::shared_ptr<Tile> WishHealth();
    static std::shared_ptr<Tile> WishGold();
    static std::shared_ptr<Tile> WishStrength();
    static std::shared_ptr<Tile> PerkQueen();
    static std::shared_ptr<Tile> PerkPriestess();
    static std::shared_ptr<Tile> PerkRiffRaff();
};

} // namespace game
