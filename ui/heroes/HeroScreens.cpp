#include "ui/heroes/HeroScreens.h"

#include "core/assets/Assets.h"
#include "engine/assets/AssetCatalog.h"
#include "presenters/RunEndScreens.h"
#include "ui/frontend/MainMenuScene.h"
#include "ui/heroes/ConfirmHeroScreen.h"
#include "ui/heroes/SelectHeroScene.h"
#include "ui/runend/DefeatScreen.h"
#include "ui/runend/RunSummaryScreens.h"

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
    SelectHeroScene::SetBackToMenu([] { MainMenuScene::Show(); });
}

void HeroScreens::Uninstall()
{
    RunEndScreens::Slot::Install(nullptr);
    SelectHeroScene::SetBackToMenu(nullptr);
}

} // namespace game
