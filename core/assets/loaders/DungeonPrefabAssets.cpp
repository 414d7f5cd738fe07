#include "core/assets/loaders/DungeonPrefabAssets.h"

#include <array>

namespace game
{
namespace
{

constexpr std::array<AssetName, 37> NAMES{{
    {"ERROR_MESSAGE", DungeonPrefabAssets::ERROR_MESSAGE, AssetKind::Template},
    {"INFO_VIEW", DungeonPrefabAssets::INFO_VIEW, AssetKind::Template},
    {"DUNGEON_COMPLETE", DungeonPrefabAssets::DUNGEON_COMPLETE, AssetKind::Template},
    {"DEFEAT_SCREEN", DungeonPrefabAssets::DEFEAT_SCREEN, AssetKind::Template},
    {"VICTORY_SCREEN_UI", DungeonPrefabAssets::VICTORY_SCREEN_UI, AssetKind::Template},
    {"BUFF_ICON", DungeonPrefabAssets::BUFF_ICON, AssetKind::Template},
    {"XP_ORB", DungeonPrefabAssets::XP_ORB, AssetKind::Template},
    {"MONSTER_ATTACK_BUBBLE", DungeonPrefabAssets::MONSTER_ATTACK_BUBBLE, AssetKind::Template},
    {"GEM_COUNTER", DungeonPrefabAssets::GEM_COUNTER, AssetKind::Template},
    {"BUFF_LIST_VIEW", DungeonPrefabAssets::BUFF_LIST_VIEW, AssetKind::Template},
    {"BUY_ITEM_VIEW", DungeonPrefabAssets::BUY_ITEM_VIEW, AssetKind::Template},
    {"TOP_BAR", DungeonPrefabAssets::TOP_BAR, AssetKind::Template},
    {"SHOP_BOX", DungeonPrefabAssets::SHOP_BOX, AssetKind::Template},
    {"SHOP_PRICE_BUBBLE", DungeonPrefabAssets::SHOP_PRICE_BUBBLE, AssetKind::Template},
    {"DRAFT_SCREEN", DungeonPrefabAssets::DRAFT_SCREEN, AssetKind::Template},
    {"REPLACE_TILE_SCREEN", DungeonPrefabAssets::REPLACE_TILE_SCREEN, AssetKind::Template},
    {"SPINNING_COIN", DungeonPrefabAssets::SPINNING_COIN, AssetKind::Template},
    {"CONTINUE_DUNGEON_SCREEN", DungeonPrefabAssets::CONTINUE_DUNGEON_SCREEN, AssetKind::Template},
    {"FLEE_BUTTON", DungeonPrefabAssets::FLEE_BUTTON, AssetKind::Template},
    {"NOW_ENTERING_PLACARD", DungeonPrefabAssets::NOW_ENTERING_PLACARD, AssetKind::Template},
    {"WANTED_POSTER", DungeonPrefabAssets::WANTED_POSTER, AssetKind::Template},
    {"VELKINS_NOTES", DungeonPrefabAssets::VELKINS_NOTES, AssetKind::Template},
    {"ATTACK_NOTES", DungeonPrefabAssets::ATTACK_NOTES, AssetKind::Template},
    {"TREASURE_SCENE", DungeonPrefabAssets::TREASURE_SCENE, AssetKind::Template},
    {"DEATH_INDICATOR", DungeonPrefabAssets::DEATH_INDICATOR, AssetKind::Template},
    {"BossScene", DungeonPrefabAssets::BossScene, AssetKind::Template},
    {"SummaryScreen", DungeonPrefabAssets::SummaryScreen, AssetKind::Template},
    {"NewPrestigeLevelDialog", DungeonPrefabAssets::NewPrestigeLevelDialog, AssetKind::Template},
    {"GameInfoWidget", DungeonPrefabAssets::GameInfoWidget, AssetKind::Template},
    {"NextDungeonPreview", DungeonPrefabAssets::NextDungeonPreview, AssetKind::Template},
    {"Television", DungeonPrefabAssets::Television, AssetKind::Template},
    {"Tea", DungeonPrefabAssets::Tea, AssetKind::Template},
    {"SelectRewardOverviewDialog", DungeonPrefabAssets::SelectRewardOverviewDialog,
     AssetKind::Template},
    {"MonsterQuantityOverlay", DungeonPrefabAssets::MonsterQuantityOverlay, AssetKind::Template},
    {"ScoreCalculationDialog", DungeonPrefabAssets::ScoreCalculationDialog, AssetKind::Template},
    {"PetBelt", DungeonPrefabAssets::PetBelt, AssetKind::Template},
    {"MobileGameInfoWidget", DungeonPrefabAssets::MobileGameInfoWidget, AssetKind::Template},
}};

} // namespace

std::span<const AssetName> DungeonPrefabAssets::Names()
{
    return NAMES;
}

} // namespace game
