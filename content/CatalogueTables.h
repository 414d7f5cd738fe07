#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace game
{

class Tile;
class Trait;

// One row of a category's table: an id and the builder that makes it.
struct TileBuilderEntry
{
    std::string_view id;
    std::shared_ptr<Tile> (*build)();
};

struct PerkBuilderEntry
{
    std::string_view id;
    std::shared_ptr<Trait> (*build)();
};

// The perk tables: the perks of particular heroes, and those offered to every hero.
std::span<const PerkBuilderEntry> ClassPerkTable();
std::span<const PerkBuilderEntry> EveryHeroPerkTable();

// Each content category ends its file with its table of builders; the catalogue is their
// union, put in catalogue order. A new category adds its table here and to AllTileTables.
std::span<const TileBuilderEntry> WishAbilityTable();
std::span<const TileBuilderEntry> PerkMockTileTable();
std::span<const TileBuilderEntry> BossTable();
std::span<const TileBuilderEntry> CompanionTileTable();
std::span<const TileBuilderEntry> CommonMonsterTable();
std::span<const TileBuilderEntry> BaseOtherItemTable();
std::span<const TileBuilderEntry> BaseWeaponTable();
std::span<const TileBuilderEntry> BaseArmorTable();
std::span<const TileBuilderEntry> NecromancerAbilityTable();
std::span<const TileBuilderEntry> BaseAbilityTable();
std::span<const TileBuilderEntry> CurseTable();
std::span<const TileBuilderEntry> SpellAbilityTable();
std::span<const TileBuilderEntry> MinionTable();
std::span<const TileBuilderEntry> SecondItemTable();
std::span<const TileBuilderEntry> ModeTileTable();
std::span<const TileBuilderEntry> HunterTileTable();
std::span<const TileBuilderEntry> PriestTileTable();

// Every category's table, in no particular order (the catalogue order arranges them).
std::vector<std::span<const TileBuilderEntry>> AllTileTables();

} // namespace game
