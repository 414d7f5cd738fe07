#pragma once

#include "core/assets/AssetName.h"
#include "core/assets/BaseAssetLoader.h"

#include <span>
#include <string_view>

namespace game
{

// The names in the "map" pack: the journey-map screens, their nodes and icons. A name is read
// through this class's constants and made or read through its loader in Assets.
class MapAssets final : public BaseAssetLoader
{
public:
    std::string_view BUNDLE_KEY() const override { return "map"; }

    static constexpr const char* NewMap = "new-map";
    static constexpr const char* GlobalMap = "global-map";
    static constexpr const char* SmallMapPrefab = "map";
    static constexpr const char* UpgradeBottomBarView = "upgrade-bottom-bar-view";
    static constexpr const char* ContinueBottomBarView = "continue-bottom-bar-view";
    static constexpr const char* MagnifyingGlass = "magnifying-glass";
    static constexpr const char* MapAndGlass = "map-and-glass";
    static constexpr const char* HeroMapToken = "hero-map-token";
    static constexpr const char* MapLocationNode = "location-node";
    static constexpr const char* JumpingMapBanner = "jumping-map-banner";
    static constexpr const char* LocationMapNode = "location-map-node";
    static constexpr const char* LocationIconDungeon = "skull3";
    static constexpr const char* RewardIconPerk = "skill";
    static constexpr const char* LocationHome = "house_ico";
    static constexpr const char* LocationBoss = "king";
    static constexpr const char* LocationTreasure = "chest";
    static constexpr const char* DungeonMapNode = "dungeon-node";
    static constexpr const char* MapProgressBar = "map-progress-bar";
    static constexpr const char* VisitMapNodeview = "visit-map-node-view";
    static constexpr const char* BottleCapNormal = "cap_normal";
    static constexpr const char* BottleCapBoss = "cap_boss";
    static constexpr const char* BottleCapFinal = "cap_final";
    static constexpr const char* ZozediruduMapScreenCanvas = "zozedirudu-map";
    static constexpr const char* ZozediruduMapScreen = "zozedirudu-map-screen";

    // Every name above with its field and kind, in field order.
    static std::span<const AssetName> Names();
};

} // namespace game
