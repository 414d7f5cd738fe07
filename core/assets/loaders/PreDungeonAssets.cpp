#include "core/assets/loaders/PreDungeonAssets.h"

#include <array>

namespace game
{
namespace
{

constexpr std::array<AssetName, 21> NAMES{{
    {"MainMenuScenePrefab", PreDungeonAssets::MainMenuScenePrefab, AssetKind::Template},
    {"IntroScene", PreDungeonAssets::IntroScene, AssetKind::Template},
    {"CreditsContent", PreDungeonAssets::CreditsContent, AssetKind::Template},
    {"Credits", PreDungeonAssets::Credits, AssetKind::Template},
    {"MainMenuButtons", PreDungeonAssets::MainMenuButtons, AssetKind::Template},
    {"MainMenuLogo", PreDungeonAssets::MainMenuLogo, AssetKind::Template},
    {"RunHistoryScreen", PreDungeonAssets::RunHistoryScreen, AssetKind::Template},
    {"RunDetailRow", PreDungeonAssets::RunDetailRow, AssetKind::Template},
    {"LogoZhCn", PreDungeonAssets::LogoZhCn, AssetKind::Sprite},
    {"DailyChallengeDialog", PreDungeonAssets::DailyChallengeDialog, AssetKind::Template},
    {"DailyScoreRow", PreDungeonAssets::DailyScoreRow, AssetKind::Template},
    {"MutationDialog", PreDungeonAssets::MutationDialog, AssetKind::Template},
    {"MutationRow", PreDungeonAssets::MutationRow, AssetKind::Template},
    {"ChooseModeDialog", PreDungeonAssets::ChooseModeDialog, AssetKind::Template},
    {"ExportDataDialog", PreDungeonAssets::ExportDataDialog, AssetKind::Template},
    {"ImportDataDialog", PreDungeonAssets::ImportDataDialog, AssetKind::Template},
    {"NewHeroPopup", PreDungeonAssets::NewHeroPopup, AssetKind::Template},
    {"HelpDialog", PreDungeonAssets::HelpDialog, AssetKind::Template},
    {"Encyclopedia", PreDungeonAssets::Encyclopedia, AssetKind::Template},
    {"CloudConflictDialog", PreDungeonAssets::CloudConflictDialog, AssetKind::Template},
    {"ExplorerDialog", PreDungeonAssets::ExplorerDialog, AssetKind::Template},
}};

} // namespace

std::span<const AssetName> PreDungeonAssets::Names()
{
    return NAMES;
}

} // namespace game
