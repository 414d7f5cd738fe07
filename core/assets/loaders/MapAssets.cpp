#include "core/assets/loaders/MapAssets.h"

#include <array>

namespace game
{
namespace
{

constexpr std::array<AssetName, 24> NAMES{{
    {"NewMap", MapAssets::NewMap, AssetKind::Template},
    {"GlobalMap", MapAssets::GlobalMap, AssetKind::Template},
    {"SmallMapPrefab", MapAssets::SmallMapPrefab, AssetKind::Template},
    {"UpgradeBottomBarView", MapAssets::UpgradeBottomBarView, AssetKind::Template},
    {"ContinueBottomBarView", MapAssets::ContinueBottomBarView, AssetKind::Template},
    {"MagnifyingGlass", MapAssets::MagnifyingGlass, AssetKind::Template},
    {"MapAndGlass", MapAssets::MapAndGlass, AssetKind::Template},
    {"HeroMapToken", MapAssets::HeroMapToken, AssetKind::Template},
    {"MapLocationNode", MapAssets::MapLocationNode, AssetKind::Template},
    {"JumpingMapBanner", MapAssets::JumpingMapBanner, AssetKind::Template},
    {"LocationMapNode", MapAssets::LocationMapNode, AssetKind::Template},
    {"LocationIconDungeon", MapAssets::LocationIconDungeon, AssetKind::Sprite},
    {"RewardIconPerk", MapAssets::RewardIconPerk, AssetKind::Sprite},
    {"LocationHome", MapAssets::LocationHome, AssetKind::Sprite},
    {"LocationBoss", MapAssets::LocationBoss, AssetKind::Sprite},
    {"LocationTreasure", MapAssets::LocationTreasure, AssetKind::Sprite},
    {"DungeonMapNode", MapAssets::DungeonMapNode, AssetKind::Template},
    {"MapProgressBar", MapAssets::MapProgressBar, AssetKind::Template},
    {"VisitMapNodeview", MapAssets::VisitMapNodeview, AssetKind::Template},
    {"BottleCapNormal", MapAssets::BottleCapNormal, AssetKind::Sprite},
    {"BottleCapBoss", MapAssets::BottleCapBoss, AssetKind::Sprite},
    {"BottleCapFinal", MapAssets::BottleCapFinal, AssetKind::Sprite},
    {"ZozediruduMapScreenCanvas", MapAssets::ZozediruduMapScreenCanvas, AssetKind::Template},
    {"ZozediruduMapScreen", MapAssets::ZozediruduMapScreen, AssetKind::Template},
}};

} // namespace

std::span<const AssetName> MapAssets::Names()
{
    return NAMES;
}

} // namespace game
