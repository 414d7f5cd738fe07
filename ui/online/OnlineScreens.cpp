#include "ui/online/OnlineScreens.h"

#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/assets/AssetCatalog.h"
#include "presenters/OnlineDialogs.h"
#include "profile/CloudManager.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/frontend/MainMenuScene.h"
#include "ui/online/BuildInfoView.h"
#include "ui/online/CloudConflictDialog.h"
#include "ui/online/DailyChallengeDialog.h"
#include "ui/online/ProfileTransferDialogs.h"
#include "ui/online/ScoreCalculationDialog.h"
#include "ui/online/SocialOverlay.h"
#include "ui/online/WebView.h"

#include <memory>

namespace game
{
namespace
{

template <engine::SceneObject& (*Build)(engine::SceneManager&)> engine::TemplateBuilder Builder()
{
    return [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
    { return Build(scenes); };
}

class DrawnOnlineDialogs final : public OnlineDialogs
{
public:
    bool HasDailyChallenge() const override { return true; }
    void DismissMainMenuButtons() override
    {
        if (MainMenuButtons* column = MainMenuButtons::Instance())
        {
            column->Dismiss();
        }
    }
    void OpenDailyChallenge() override
    {
        if (DailyChallengeDialog* dialog = DailyChallengeDialog::Create())
        {
            dialog->Show();
        }
    }
    void OpenExportData() override
    {
        if (ExportDataDialog* dialog = ExportDataDialog::Create())
        {
            dialog->Show();
        }
    }
    void OpenImportData() override
    {
        if (ImportDataDialog* dialog = ImportDataDialog::Create())
        {
            dialog->Show();
        }
    }
    void OpenScoreBreakdown(const RunDetail& detail) override
    {
        if (ScoreCalculationDialog* dialog = ScoreCalculationDialog::Create(detail))
        {
            dialog->Show();
        }
    }
};

} // namespace

void OnlineScreens::Register(engine::AssetCatalog& catalog)
{
    const std::string_view pack = Assets::PreDungeonAssetsLoader.BUNDLE_KEY();
    catalog.AddTemplate(pack, PreDungeonAssets::DailyChallengeDialog,
                        Builder<&DailyChallengeDialog::BuildTemplate>());
    catalog.AddTemplate(pack, PreDungeonAssets::DailyScoreRow,
                        Builder<&DailyScoreRow::BuildTemplate>());
    catalog.AddTemplate(pack, PreDungeonAssets::ExportDataDialog,
                        Builder<&ExportDataDialog::BuildTemplate>());
    catalog.AddTemplate(pack, PreDungeonAssets::ImportDataDialog,
                        Builder<&ImportDataDialog::BuildTemplate>());
    catalog.AddTemplate(pack, PreDungeonAssets::CloudConflictDialog,
                        Builder<&CloudConflictDialog::BuildTemplate>());
    catalog.AddTemplate(Assets::DungeonTemplatesLoader.BUNDLE_KEY(),
                        DungeonPrefabAssets::ScoreCalculationDialog,
                        Builder<&ScoreCalculationDialog::BuildTemplate>());
    catalog.AddTemplate(Assets::ASSET_BUNDLE_CORE_UI, CoreUiAssetsLoader::WebView,
                        Builder<&WebView::BuildTemplate>());
}

void OnlineScreens::Build(engine::SceneManager& scenes, ViewLocator& directory)
{
    if (engine::SceneObject* canvas = directory.UiSpaceCanvasObject())
    {
        SocialOverlay::Build(scenes, *canvas);
        BuildInfoView::Build(scenes, *canvas);
    }
}

void OnlineScreens::Install()
{
    OnlineDialogs::Slot::Install(std::make_unique<DrawnOnlineDialogs>());
    CloudManager::SetDecisionHandler(&CloudDecisions::Handle);
    if (!_menuShown)
    {
        _menuShown = MainMenuScene::Shown().Subscribe([] { CloudDecisions::ShowHeld(); });
    }
}

void OnlineScreens::Uninstall()
{
    OnlineDialogs::Slot::Install(nullptr);
    CloudManager::SetDecisionHandler(nullptr);
    CloudDecisions::Forget();
    if (_menuShown)
    {
        MainMenuScene::Shown().Unsubscribe(*_menuShown);
        _menuShown.reset();
    }
}

} // namespace game
