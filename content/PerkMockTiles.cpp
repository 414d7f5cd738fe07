// The plain tiles that stand for perks in card links and tooltips.

#include "content/CatalogueTables.h"
#include "content/TileFactory.h"
#include "model/Tile.h"

#include <array>
#include <memory>

namespace game
{

std::shared_ptr<Tile> TileFactory::PerkQueen()
{
    std::shared_ptr<Tile> tile = PerkMockTile("Queen");
    tile->Id = "PerkQueen";
    return tile;
}

std::shared_ptr<Tile> TileFactory::PerkPriestess()
{
    std::shared_ptr<Tile> tile = PerkMockTile("Priestess");
    tile->Id = "PerkPriestess";
    return tile;
}

std::shared_ptr<Tile> TileFactory::PerkRiffRaff()
{
    std::shared_ptr<Tile> tile = PerkMockTile("Riffraff");
    tile->Id = "PerkRiffRaff";
    return tile;
}

std::span<const TileBuilderEntry> PerkMockTileTable()
{
    static constexpr std::array<TileBuilderEntry, 3> TABLE{{
        {"PerkQueen", &TileFactory::PerkQueen},
        {"PerkPriestess", &TileFactory::PerkPriestess},
        {"PerkRiffRaff", &TileFactory::PerkRiffRaff},
    }};
    return TABLE;
}

} // namespace game
