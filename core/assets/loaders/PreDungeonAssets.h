#pragma once

#include "core/assets/AssetName.h"
#include "core/assets/BaseAssetLoader.h"

#include <span>
#include <string_view>

namespace game
{

// The names in the "predungeonui" pack: the main menu, the intro scene, the credits, the run
// history and the menu dialogs. A name is read through this class's constants and made or read
// through its loader in Assets.
class PreDungeonAssets final : public BaseAssetLoader
{
public:
    std::string_view BUNDLE_KEY() const override { return "predungeonui"; }

    static constexpr const char* MainMenuScenePrefab = "main-menu-screen";
    static constexpr const char* IntroScene = "intro-scene";
    static constexpr const char* CreditsContent = "credits-content";
    static constexpr const char* Credits = "credits";
    static constexpr const char* MainMenuButtons = "main-menu-buttons";
    static constexpr const char* MainMenuLogo = "main-menu-logo";
    static constexpr const char* RunHistoryScreen = "run-history-screen";
    static constexpr const char* RunDetailRow = "run-detail-row";
    static constexpr const char* LogoZhCn = "logo_zh_cn";
    static constexpr const char* DailyChallengeDialog = "daily-challenge-dialog";
    static constexpr const char* DailyScoreRow = "daily-score-row";
    static constexpr const char* MutationDialog = "mutation-dialog";
    static constexpr const char* MutationRow = "mutation-row";
    static constexpr const char* ChooseModeDialog = "choose-mode-dialog";
    static constexpr const char* ExportDataDialog = "export-data-dialog";
    static constexpr const char* ImportDataDialog = "import-data-dialog";
    static constexpr const char* NewHeroPopup = "new-character-popup";
    static constexpr const char* HelpDialog = "help-dialog";
    static constexpr const char* Encyclopedia = "encyclopedia";
    static constexpr const char* CloudConflictDialog = "cloud-conflict-dialog";
    static constexpr const char* ExplorerDialog = "explorer-dialog";

    // Every name above with its field and kind, in field order.
    static std::span<const AssetName> Names();
};

} // namespace game
