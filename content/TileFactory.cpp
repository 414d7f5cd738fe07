#include "content/TileFactory.h"

#include "core/GlobalProvider.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "model/Attack.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "rules/Trait.h"

#include <utility>

namespace game
{
namespace
{

TileFactory::BuilderLookup& InstalledLookup()
{
    static TileFactory::BuilderLookup lookup;
    return lookup;
}

TileFactory::PerkBuilderLookup& InstalledPerkLookup()
{
    static TileFactory::PerkBuilderLookup lookup;
    return lookup;
}

// The catalogue's tables. Each content category adds its table of builders here as it is
// written; until then the catalogue knows no tile.
TileFactory::Builder CatalogueBuilder(const std::string& /*id*/)
{
    return {};
}

TileFactory::PerkBuilder CataloguePerkBuilder(const std::string& /*id*/)
{
    return {};
}

struct AllTilesCache
{
    TileFactory::AllTilesLookup lookup;
    std::vector<std::shared_ptr<Tile>> tiles;
    bool isBuilt = false;
};

AllTilesCache& TheAllTilesCache()
{
    static AllTilesCache cache;
    return cache;
}

TileFactory::Builder FindBuilder(const std::string& id)
{
    const auto& installed = InstalledLookup();
    return installed ? installed(id) : CatalogueBuilder(id);
}

} // namespace

std::shared_ptr<Tile> TileFactory::TileById(const std::string& id, Provider* provider)
{
    const Builder builder = FindBuilder(id);
    std::shared_ptr<Tile> tile = builder ? builder() : nullptr;
    if (tile == nullptr)
    {
        engine::Log::Error(UNKNOWN_TILE_MESSAGE + id);
        return nullptr;
    }
    tile->Guid = engine::NewGuid();
    tile->Id = id;
    tile->Provider = provider;
    if (Monster* monster = tile->AsMonster())
    {
        for (const auto& attack : monster->Attacks)
        {
            attack->Owner = monster;
        }
    }
    return tile;
}

std::shared_ptr<Monster> TileFactory::MonsterById(const std::string& id, Provider* provider)
{
    std::shared_ptr<Tile> tile = TileById(id, provider);
    if (tile == nullptr)
    {
        return nullptr;
    }
    Monster* monster = tile->AsMonster();
    if (monster == nullptr)
    {
        engine::Log::Error("The tile " + id + " is not a monster");
        return nullptr;
    }
    return std::shared_ptr<Monster>(tile, monster);
}

std::shared_ptr<Trait> TileFactory::PerkById(const std::string& id)
{
    const auto& installed = InstalledPerkLookup();
    const PerkBuilder builder = installed ? installed(id) : CataloguePerkBuilder(id);
    std::shared_ptr<Trait> built = builder ? builder() : nullptr;
    if (built == nullptr)
    {
        engine::Log::Error(UNKNOWN_TILE_MESSAGE + id);
        return nullptr;
    }
    built->Id = id;
    built->Context = &GlobalProvider::Provider();
    return built->Copy();
}

const std::vector<std::shared_ptr<Tile>>& TileFactory::AllTiles()
{
    AllTilesCache& cache = TheAllTilesCache();
    if (!cache.isBuilt)
    {
        // The catalogue's tables list no tile yet; each content category adds its ids here.
        cache.tiles = cache.lookup ? cache.lookup() : std::vector<std::shared_ptr<Tile>>{};
        cache.isBuilt = true;
    }
    return cache.tiles;
}

void TileFactory::SetAllTilesLookup(AllTilesLookup lookup)
{
    AllTilesCache& cache = TheAllTilesCache();
    cache.lookup = std::move(lookup);
    cache.tiles.clear();
    cache.isBuilt = false;
}

void TileFactory::SetBuilderLookup(BuilderLookup lookup)
{
    InstalledLookup() = std::move(lookup);
}

void TileFactory::SetPerkBuilderLookup(PerkBuilderLookup lookup)
{
    InstalledPerkLookup() = std::move(lookup);
}

} // namespace game
