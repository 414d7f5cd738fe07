#include "ui/between/BetweenScreens.h"

#include "core/DelayedAction.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetPack.h"
#include "presenters/BetweenDungeonScreens.h"
#include "presenters/DeckBoxPresenter.h"
#include "presenters/DungeonCompletePanel.h"
#include "ui/between/BottomBars.h"
#include "ui/between/DungeonCompleteView.h"
#include "ui/between/MintBoxView.h"
#include "ui/between/NextDungeonPreviewView.h"
#include "ui/between/RewardsOverviewView.h"
#include "ui/between/TraitSelection.h"
#include "ui/between/TreasureScene.h"
#include "ui/between/UpgradeBottomBarView.h"
#include "ui/chrome/ErrorMessageView.h"

#include <memory>
#include <string_view>
#include <vector>

namespace game
{
namespace
{

class DrawnBetweenDungeonScreens final : public BetweenDungeonScreens
{
public:
    void ShowRewardsOverview(RewardsOverviewModel& overview) override
    {
        if (RewardsOverviewView* view = RewardsOverviewView::Create())
        {
            view->Show(overview);
            return;
        }
        overview.ResolveInOrder();
    }
    void ShowUpgradeBar(const std::function<void()>& go) override
    {
        if (UpgradeBottomBarView* bar = UpgradeBottomBarView::Create(go))
        {
            bar->Show();
            return;
        }
        go();
    }
    void ShowNotice(const std::string& message) override
    {
        if (ErrorMessageView* toast = ErrorMessageView::Create())
        {
            toast->Color(engine::Color::White())
                .Show(message, std::string(), ErrorMessageView::DEFAULT_SECONDS, false);
        }
    }
    void ShowNextDungeonPreview() override
    {
        if (NextDungeonPreviewView* preview = NextDungeonPreviewView::Create())
        {
            preview->Show();
        }
    }
    void ShowShop(const std::function<void()>& closed) override
    {
        DeckBoxPresenter::Get().ShowShop(closed);
    }
    void ReleaseNextDungeonPreviews() override { NextDungeonPreviewView::ReleaseEveryShown(); }
    void DeactivateNextDungeonPreview() override
    {
        const ViewLocator* directory = ViewLocator::Instance();
        if (NextDungeonPreviewView* preview =
                directory != nullptr ? directory->NextDungeonPreview.Get() : nullptr)
        {
            preview->Close();
        }
    }
    void DismissUpgradeBar() override
    {
        if (UpgradeBottomBarView* bar = UpgradeBottomBarView::Current())
        {
            bar->Dismiss();
        }
    }
    void ShowTreasure(const std::vector<std::shared_ptr<Tile>>& contents,
                      const std::function<void(int)>& closed) override
    {
        if (TreasureScene* scene = TreasureScene::Create(contents, closed))
        {
            scene->Show();
            return;
        }
        // Without its screen (the error is logged) the treasure is not lost: the first tile is
        // taken, as a player who only pressed OK would take it.
        closed(contents.empty() ? -1 : 0);
    }
    void ShowPerkSelection(const std::function<void()>& finished,
                           const std::function<void()>& closed) override
    {
        if (TraitSelectionScreen* screen = TraitSelectionScreen::Create(finished, closed))
        {
            screen->Show();
            return;
        }
        // No screen to show: the choice cannot be made, and the run must not wait on it.
        if (finished)
        {
            finished();
        }
    }
};

class DrawnDungeonCompletePanel final : public DungeonCompletePanel
{
public:
    static constexpr float PAUSE_SECONDS = 1.0f;

    // A breath of game time between the last blow and the panel; the settings pause it.
    void PauseBeforePanel(const std::function<void()>& next) override
    {
        DelayedAction(next, PAUSE_SECONDS).Start(false);
    }
    void Show(const std::function<void()>& confirmed) override
    {
        if (DungeonCompleteView* view = DungeonCompleteView::Create())
        {
            view->Show(confirmed);
            return;
        }
        confirmed();
    }
};

} // namespace

void BetweenScreens::Register(engine::AssetCatalog& catalog)
{
    catalog.AddTemplate(
        Assets::DungeonTemplatesLoader.BUNDLE_KEY(), DungeonPrefabAssets::NextDungeonPreview,
        [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
        { return NextDungeonPreviewView::BuildTemplate(scenes); });
    catalog.AddTemplate(
        Assets::DungeonTemplatesLoader.BUNDLE_KEY(),
        DungeonPrefabAssets::SelectRewardOverviewDialog,
        [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
        { return RewardsOverviewView::BuildTemplate(scenes); });
    catalog.AddTemplate(
        Assets::MapAssetLoader.BUNDLE_KEY(), MapAssets::UpgradeBottomBarView,
        [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
        { return UpgradeBottomBarView::BuildTemplate(scenes); });
    catalog.AddTemplate(
        Assets::DungeonTemplatesLoader.BUNDLE_KEY(), DungeonPrefabAssets::DUNGEON_COMPLETE,
        [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
        { return DungeonCompleteView::BuildTemplate(scenes); });
    catalog.AddTemplate(
        Assets::DungeonTemplatesLoader.BUNDLE_KEY(), DungeonPrefabAssets::TREASURE_SCENE,
        [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
        { return TreasureScene::BuildTemplate(scenes); });
    catalog.AddTemplate(
        Assets::ASSET_BUNDLE_CORE_UI, CoreUiAssetsLoader::MINT_BOX,
        [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
        { return MintBoxView::BuildTemplate(scenes); });
    catalog.AddTemplate(
        Assets::ASSET_BUNDLE_CORE_UI, CoreUiAssetsLoader::DIALOG_BOTTOM_BAR,
        [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
        { return DialogBottomBar::BuildTemplate(scenes); });
    catalog.AddTemplate(
        Assets::ASSET_BUNDLE_CORE_UI, CoreUiAssetsLoader::ACCEPT_CANCEL_BUTTON_GROUP,
        [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
        { return AcceptCancelButtonGroupView::BuildTemplate(scenes); });
    catalog.AddTemplate(
        Assets::ASSET_BUNDLE_CORE_UI, CoreUiAssetsLoader::OK_BOTTOM_BAR,
        [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
        { return OkBottomBarView::BuildTemplate(scenes); });
    catalog.AddTemplate(
        Assets::MapAssetLoader.BUNDLE_KEY(), MapAssets::ContinueBottomBarView,
        [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
        { return ContinueBottomBarView::BuildTemplate(scenes); });
    const std::string_view traits = Assets::TraitAssetLoader.BUNDLE_KEY();
    catalog.AddTemplate(
        traits, TraitAssets::TraitRow,
        [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
        { return TraitSelectionRow::BuildTemplate(scenes); });
    catalog.AddTemplate(
        traits, TraitAssets::TraitScreen,
        [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
        { return TraitSelectionScreen::BuildTemplate(scenes); });
}

void BetweenScreens::Install()
{
    BetweenDungeonScreens::Slot::Install(std::make_unique<DrawnBetweenDungeonScreens>());
    DungeonCompletePanel::Slot::Install(std::make_unique<DrawnDungeonCompletePanel>());
}

} // namespace game
