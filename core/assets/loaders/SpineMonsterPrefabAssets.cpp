#include "core/assets/loaders/SpineMonsterPrefabAssets.h"

#include <array>

namespace game
{
namespace
{

constexpr std::array<AssetName, 34> NAMES{{
    {"SPINE_MONSTERS_GOBLOID", SpineMonsterPrefabAssets::SPINE_MONSTERS_GOBLOID,
     AssetKind::Template},
    {"SPINE_MONSTERS_SKELETON", SpineMonsterPrefabAssets::SPINE_MONSTERS_SKELETON,
     AssetKind::Template},
    {"MinionSkeleton", SpineMonsterPrefabAssets::MinionSkeleton, AssetKind::Template},
    {"MinionAncientSkeleton", SpineMonsterPrefabAssets::MinionAncientSkeleton, AssetKind::Template},
    {"MinionGolem", SpineMonsterPrefabAssets::MinionGolem, AssetKind::Template},
    {"MinionTreant", SpineMonsterPrefabAssets::MinionTreant, AssetKind::Template},
    {"SPINE_MONSTERS_NUKADOG", SpineMonsterPrefabAssets::SPINE_MONSTERS_NUKADOG,
     AssetKind::Template},
    {"SPINE_MONSTERS_BEAR", SpineMonsterPrefabAssets::SPINE_MONSTERS_BEAR, AssetKind::Template},
    {"SPINE_MONSTERS_COOLTIST", SpineMonsterPrefabAssets::SPINE_MONSTERS_COOLTIST,
     AssetKind::Template},
    {"SPINE_MONSTERS_HARPY", SpineMonsterPrefabAssets::SPINE_MONSTERS_HARPY, AssetKind::Template},
    {"SPINE_MONSTERS_GHOSTKING", SpineMonsterPrefabAssets::SPINE_MONSTERS_GHOSTKING,
     AssetKind::Template},
    {"PIRATE", SpineMonsterPrefabAssets::PIRATE, AssetKind::Template},
    {"SLIME", SpineMonsterPrefabAssets::SLIME, AssetKind::Template},
    {"VIKING", SpineMonsterPrefabAssets::VIKING, AssetKind::Template},
    {"ROYAL_GUARD", SpineMonsterPrefabAssets::ROYAL_GUARD, AssetKind::Template},
    {"TRICKSTER", SpineMonsterPrefabAssets::TRICKSTER, AssetKind::Template},
    {"PEASANT", SpineMonsterPrefabAssets::PEASANT, AssetKind::Template},
    {"JACKAL", SpineMonsterPrefabAssets::JACKAL, AssetKind::Template},
    {"BIKER", SpineMonsterPrefabAssets::BIKER, AssetKind::Template},
    {"ELMER", SpineMonsterPrefabAssets::ELMER, AssetKind::Template},
    {"PIRATE_GIRL", SpineMonsterPrefabAssets::PIRATE_GIRL, AssetKind::Template},
    {"COLLECTOR", SpineMonsterPrefabAssets::COLLECTOR, AssetKind::Template},
    {"SWAMPALINA", SpineMonsterPrefabAssets::SWAMPALINA, AssetKind::Template},
    {"ITCHITAH", SpineMonsterPrefabAssets::ITCHITAH, AssetKind::Template},
    {"VODUVAVO", SpineMonsterPrefabAssets::VODUVAVO, AssetKind::Template},
    {"AUTOMATON", SpineMonsterPrefabAssets::AUTOMATON, AssetKind::Template},
    {"DRUID", SpineMonsterPrefabAssets::DRUID, AssetKind::Template},
    {"TRASH_GOLEM", SpineMonsterPrefabAssets::TRASH_GOLEM, AssetKind::Template},
    {"Dragon", SpineMonsterPrefabAssets::Dragon, AssetKind::Template},
    {"ElfGangster", SpineMonsterPrefabAssets::ElfGangster, AssetKind::Template},
    {"Zevevuz", SpineMonsterPrefabAssets::Zevevuz, AssetKind::Template},
    {"ZevevuzMinion", SpineMonsterPrefabAssets::ZevevuzMinion, AssetKind::Template},
    {"CardosoPrefab", SpineMonsterPrefabAssets::CardosoPrefab, AssetKind::Template},
    {"Vido", SpineMonsterPrefabAssets::Vido, AssetKind::Template},
}};

} // namespace

std::span<const AssetName> SpineMonsterPrefabAssets::Names()
{
    return NAMES;
}

} // namespace game
