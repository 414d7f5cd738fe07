#pragma once

#include <memory>
#include <span>
#include <string_view>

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

// Each content category ends its file with its table of builders; the catalogue is their
// union, put in catalogue order. A new category adds its table here and in TileFactory.cpp.
std::span<const TileBuilderEntry> WishAbilityTable();
std::span<const TileBuilderEntry> PerkMockTileTable();
std::span<const TileBuilderEntry> BossTable();
std::span<const TileBuilderEntry> CompanionTileTable();
std::span<const TileBuilderEntry> CommonMonsterTable();
std::span<const TileBuilderEntry> BaseOtherItemTable();
std::span<const TileBuilderEntry> BaseWeaponTable();
std::span<const TileBuilderEntry> BaseArmorTable();

} // namespace game
