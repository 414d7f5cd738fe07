#pragma once

#include "core/assets/AssetName.h"
#include "core/assets/BaseAssetLoader.h"

#include <span>
#include <string_view>

namespace game
{

// The names in the "dungeonprefabs" pack: the screens and widgets of the dungeon. A name is read
// through this class's constants and made or read through its loader in Assets.
class DungeonPrefabAssets final : public BaseAssetLoader
{
public:
    std::string_view BUNDLE_KEY() const override { return "dungeonprefabs"; }

    static constexpr const char* ERROR_MESSAGE = "error-message";
    static constexpr const char* INFO_VIEW = "infoBoxView";
    static constexpr const char* DUNGEON_COMPLETE = "dungeon-complete";
    static constexpr const char* DEFEAT_SCREEN = "defeat-screen";
    static constexpr const char* VICTORY_SCREEN_UI = "victory-screen";
    static constexpr const char* BUFF_ICON = "buff-icon";
    static constexpr const char* XP_ORB = "xp-orb";
    static constexpr const char* MONSTER_ATTACK_BUBBLE = "monster-attack-bubble";
    static constexpr const char* GEM_COUNTER = "gem-counter";
    static constexpr const char* BUFF_LIST_VIEW = "buff-list";
    static constexpr const char* BUY_ITEM_VIEW = "buy-item-view";
    static constexpr const char* TOP_BAR = "top-bar";
    static constexpr const char* SHOP_BOX = "shop-box";
    static constexpr const char* SHOP_PRICE_BUBBLE = "shop-price-bubble";
    static constexpr const char* DRAFT_SCREEN = "draft-screen";
    static constexpr const char* REPLACE_TILE_SCREEN = "replace-tile-screen";
    static constexpr const char* SPINNING_COIN = "spinning-coin";
    static constexpr const char* CONTINUE_DUNGEON_SCREEN = "continue-dungeon-screen";
    static constexpr const char* FLEE_BUTTON = "flee-button";
    static constexpr const char* NOW_ENTERING_PLACARD = "now-entering-placard";
    static constexpr const char* WANTED_POSTER = "boss-wanted-poster";
    static constexpr const char* VELKINS_NOTES = "velkins-notes";
    static constexpr const char* ATTACK_NOTES = "attack-notes";
    static constexpr const char* TREASURE_SCENE = "treasure-scene";
    static constexpr const char* DEATH_INDICATOR = "death-indicator";
    static constexpr const char* BossScene = "boss-intro-scene";
    static constexpr const char* SummaryScreen = "summary-screen";
    static constexpr const char* NewPrestigeLevelDialog = "new-prestige-dialog";
    static constexpr const char* GameInfoWidget = "game-info-widget";
    static constexpr const char* NextDungeonPreview = "next-dungeon-preview";
    static constexpr const char* Television = "television";
    static constexpr const char* Tea = "tea";
    static constexpr const char* SelectRewardOverviewDialog = "select-reward";
    static constexpr const char* MonsterQuantityOverlay = "monster-quantity-overlay";
    static constexpr const char* ScoreCalculationDialog = "score-calculation-dialog";
    static constexpr const char* PetBelt = "pet-belt";
    static constexpr const char* MobileGameInfoWidget = "mobile-game-info-widget";

    // Every name above with its field and kind, in field order.
    static std::span<const AssetName> Names();
};

} // namespace game
