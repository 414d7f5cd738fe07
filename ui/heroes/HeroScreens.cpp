#include "ui/heroes/HeroScreens.h"

#include "core/assets/Assets.h"
#include "engine/assets/AssetCatalog.h"
#include "presenters/NarratorStage.h"
#include "presenters/RunEndScreens.h"
#include "profile/RunHistory.h"
#include "rules/StandardMode.h"
#include "ui/frontend/FrontendRoutes.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/heroes/ConfirmHeroScreen.h"
#include "ui/heroes/SelectHeroScene.h"
#include "ui/runend/DefeatScreen.h"
#include "ui/runend/RunSummaryScreens.h"

#include <functional>
#include <memory>
#include <utility>

namespace game
{
namespace
{

template <engine::SceneObject& (*Build)(engine::SceneManager&)> engine::TemplateBuilder Builder()
{
    return [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
    { return Build(scenes); };
}

// The end of a run on screen; the narrator's page dialog, the tea and the television keep the
// headless answers until they are drawn.
class DrawnRunEndScreens final : public RunEndScreens
{
public:
    void ShowEndOfRun(GameState& run, bool prestigeUnlocked) override
    {
        if (DefeatScreen* screen = DefeatScreen::Create())
        {
            screen->ShowPrestigeUnlocked(prestigeUnlocked).Show(run);
        }
    }
};

// The menu's start button leads to the hero selection and its history button to the list of
// runs; its other entries keep their answers until their screens come.
class HeroRoutes final : public FrontendRoutes
{
public:
    void BeginStandardRun() override { StandardMode::Begin(nullptr); }
    bool HasRunHistory() const override { return true; }
    void ShowRunHistory(std::function<void()> onClosed) override
    {
        if (RunHistoryScreen* history = RunHistoryScreen::Create(RunManager::AllRuns()))
        {
            history->Show().WithDismissAction(std::move(onClosed));
        }
        else if (onClosed)
        {
            onClosed();
        }
    }
};

void ShowMenuButtons()
{
    if (MainMenuButtons* column = MainMenuButtons::Create())
    {
        column->Show();
    }
}

} // namespace

void HeroScreens::Register(engine::AssetCatalog& catalog)
{
    const std::string_view dungeon = Assets::DungeonPrefabsLoader.BUNDLE_KEY();
    const std::string_view preDungeon = Assets::PreDungeonAssetsLoader.BUNDLE_KEY();
    catalog.AddTemplate(Assets::ChooseHeroScreenLoader.BUNDLE_KEY(),
                        ChooseHeroScreen::CONFIRM_HERO_SCREEN,
                        Builder<&ConfirmHeroScreen::BuildTemplate>());
    catalog.AddTemplate(dungeon, DungeonPrefabAssets::DEFEAT_SCREEN,
                        Builder<&DefeatScreen::BuildTemplate>());
    catalog.AddTemplate(dungeon, DungeonPrefabAssets::NewPrestigeLevelDialog,
                        Builder<&NewPrestigeLevelDialog::BuildTemplate>());
    catalog.AddTemplate(dungeon, DungeonPrefabAssets::SummaryScreen,
                        Builder<&SummaryScreen::BuildTemplate>());
    catalog.AddTemplate(preDungeon, PreDungeonAssets::RunHistoryScreen,
                        Builder<&RunHistoryScreen::BuildTemplate>());
    catalog.AddTemplate(preDungeon, PreDungeonAssets::RunDetailRow,
                        Builder<&RunDetailRow::BuildTemplate>());
}

void HeroScreens::Install()
{
    RunEndScreens::Slot::Install(std::make_unique<DrawnRunEndScreens>());
    FrontendRoutes::Slot::Install(std::make_unique<HeroRoutes>());
    SelectHeroScene::SetBackToMenu(&ShowMenuButtons);
    SelectHeroScene::SetSleeveAnchors([](std::size_t sleeve)
                                      { return NarratorStage::Get().SleeveAnchor(sleeve); });
    NarratorStage::SetHeroSelectionOpener([](const DailyChallenge* customMods)
                                          { SelectHeroScene::Open(customMods); });
}

void HeroScreens::Uninstall()
{
    RunEndScreens::Slot::Install(nullptr);
    FrontendRoutes::Slot::Install(nullptr);
    SelectHeroScene::SetBackToMenu(nullptr);
    SelectHeroScene::SetSleeveAnchors(nullptr);
    NarratorStage::SetHeroSelectionOpener(nullptr);
}

} // namespace game
