#include "core/assets/loaders/SpineMonsterPrefabAssets.h"

#include <array>

namespace game
{
namespace
{

constexpr std::array<AssetName, 34> NAMES{{
    {"SKELETAL_MONSTERS_GOBLOID", SkeletalMonsterAssets::SKELETAL_MONSTERS_GOBLOID,
     AssetKind::Template},
    {"SKELETAL_MONSTERS_SKELETON", SkeletalMonsterAssets::SKELETAL_MONSTERS_SKELETON,
     AssetKind::Template},
    {"MinionSkeleton", SkeletalMonsterAssets::MinionSkeleton, AssetKind::Template},
    {"MinionAncientSkeleton", SkeletalMonsterAssets::MinionAncientSkeleton, AssetKind::Template},
    {"MinionGolem", SkeletalMonsterAssets::MinionGolem, AssetKind::Template},
    {"MinionTreant", SkeletalMonsterAssets::MinionTreant, AssetKind::Template},
    {"SKELETAL_MONSTERS_NUKADOG", SkeletalMonsterAssets::SKELETAL_MONSTERS_NUKADOG,
     AssetKind::Template},
    {"SKELETAL_MONSTERS_BEAR", SkeletalMonsterAssets::SKELETAL_MONSTERS_BEAR, AssetKind::Template},
    {"SKELETAL_MONSTERS_COOLTIST", SkeletalMonsterAssets::SKELETAL_MONSTERS_COOLTIST,
     AssetKind::Template},
    {"SKELETAL_MONSTERS_HARPY", SkeletalMonsterAssets::SKELETAL_MONSTERS_HARPY,
     AssetKind::Template},
    {"SKELETAL_MONSTERS_GHOSTKING", SkeletalMonsterAssets::SKELETAL_MONSTERS_GHOSTKING,
     AssetKind::Template},
    {"PIRATE", SkeletalMonsterAssets::PIRATE, AssetKind::Template},
    {"SLIME", SkeletalMonsterAssets::SLIME, AssetKind::Template},
    {"VIKING", SkeletalMonsterAssets::VIKING, AssetKind::Template},
    {"ROYAL_GUARD", SkeletalMonsterAssets::ROYAL_GUARD, AssetKind::Template},
    {"TRICKSTER", SkeletalMonsterAssets::TRICKSTER, AssetKind::Template},
    {"PEASANT", SkeletalMonsterAssets::PEASANT, AssetKind::Template},
    {"JACKAL", SkeletalMonsterAssets::JACKAL, AssetKind::Template},
    {"BIKER", SkeletalMonsterAssets::BIKER, AssetKind::Template},
    {"ELMER", SkeletalMonsterAssets::ELMER, AssetKind::Template},
    {"PIRATE_GIRL", SkeletalMonsterAssets::PIRATE_GIRL, AssetKind::Template},
    {"COLLECTOR", SkeletalMonsterAssets::COLLECTOR, AssetKind::Template},
    {"SWAMPALINA", SkeletalMonsterAssets::SWAMPALINA, AssetKind::Template},
    {"ITCHITAH", SkeletalMonsterAssets::ITCHITAH, AssetKind::Template},
    {"VODUVAVO", SkeletalMonsterAssets::VODUVAVO, AssetKind::Template},
    {"AUTOMATON", SkeletalMonsterAssets::AUTOMATON, AssetKind::Template},
    {"DRUID", SkeletalMonsterAssets::DRUID, AssetKind::Template},
    {"TRASH_GOLEM", SkeletalMonsterAssets::TRASH_GOLEM, AssetKind::Template},
    {"Dragon", SkeletalMonsterAssets::Dragon, AssetKind::Template},
    {"ElfGangster", SkeletalMonsterAssets::ElfGangster, AssetKind::Template},
    {"Zevevuz", SkeletalMonsterAssets::Zevevuz, AssetKind::Template},
    {"ZevevuzMinion", SkeletalMonsterAssets::ZevevuzMinion, AssetKind::Template},
    {"CardosoFigure", SkeletalMonsterAssets::CardosoFigure, AssetKind::Template},
    {"Vido", SkeletalMonsterAssets::Vido, AssetKind::Template},
}};

} // namespace

std::span<const AssetName> SkeletalMonsterAssets::Names()
{
    return NAMES;
}

} // namespace game
