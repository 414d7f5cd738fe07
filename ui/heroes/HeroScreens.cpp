#include "ui/heroes/HeroScreens.h"

#include "core/assets/Assets.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetCatalog.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "presenters/BattleScene.h"
#include "presenters/NarratorStage.h"
#include "presenters/RunEndScreens.h"
#include "profile/RunHistory.h"
#include "rules/StandardMode.h"
#include "ui/between/TraitSelection.h"
#include "ui/frontend/FrontendRoutes.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/heroes/ConfirmHeroScreen.h"
#include "ui/heroes/SelectHeroScene.h"
#include "ui/runend/DefeatScreen.h"
#include "ui/runend/RunSummaryScreens.h"
#include "ui/runend/VictoryProps.h"
#include "ui/screens/BattleScreen.h"
#include "ui/views/HeroCardView.h"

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

// The end of a run on screen, with the television and the tea of a victory; the narrator's page
// dialog keeps the headless answer until it is drawn.
class DrawnRunEndScreens final : public RunEndScreens
{
public:
    // The card that shows the fallen hero: its own view, else the battle's card of it.
    void DissolveHeroCard() override
    {
        const DungeonState* dungeon = CurrentRun::Dungeon();
        const Hero* hero = dungeon != nullptr ? dungeon->Hero.get() : nullptr;
        auto* card = hero != nullptr ? dynamic_cast<HeroCardView*>(hero->View()) : nullptr;
        if (auto* battle = dynamic_cast<BattleScreen*>(BattleScene::Current());
            card == nullptr && battle != nullptr)
        {
            card = battle->HeroCard();
        }
        if (card != nullptr && card->Object().IsActiveInHierarchy())
        {
            card->Dissolve();
        }
    }
    engine::Routine HideBox(bool showAnimation) override
    {
        co_await NarratorStage::Get().HideBox(showAnimation);
    }
    // The page dialog tells the monologues over these screens; without it there is nothing to
    // read them on.
    engine::Routine Dialog(const std::vector<std::string>& /*pages*/,
                           const std::vector<std::string>& /*voices*/) override
    {
        co_return;
    }
    void ShowEndOfRun(GameState& run, bool prestigeUnlocked) override
    {
        if (DefeatScreen* screen = DefeatScreen::Create())
        {
            screen->ShowPrestigeUnlocked(prestigeUnlocked).Show(run);
        }
    }
    engine::Routine ShowTelevision() override
    {
        if (Television* television = Television::Create())
        {
            co_await television->Rise();
        }
    }
    engine::Routine HideTelevision() override
    {
        if (Television* television = Television::Current())
        {
            co_await television->Lower();
        }
    }
    void ShowTelevisionDefeat() override
    {
        if (Television* television = Television::Current())
        {
            television->ShowDefeat();
        }
    }
    void ShowTea() override { Tea::Create(); }
    void DismissTea() override
    {
        if (Tea* tea = Tea::Current())
        {
            tea->Dismiss();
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

// The starting perk shows in the perk choice's own row, a little smaller: its description still
// reads on a small window.
constexpr float STARTING_PERK_SCALE = 0.8f;

void ShowStartingPerk(engine::SceneObject& slot, const std::shared_ptr<Trait>& perk)
{
    TraitSelectionRow* row = TraitSelectionRow::Create(perk);
    if (row == nullptr)
    {
        return;
    }
    engine::SceneObject& object = row->Object();
    object.SetParent(&slot, false);
    object.GetTransform().SetLocalPosition({});
    object.GetTransform().SetLocalScale({STARTING_PERK_SCALE, STARTING_PERK_SCALE, 1.0f});
    object.SetActive(true);
}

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
    const std::string_view dungeon = Assets::DungeonTemplatesLoader.BUNDLE_KEY();
    const std::string_view preDungeon = Assets::PreDungeonAssetsLoader.BUNDLE_KEY();
    catalog.AddTemplate(Assets::ChooseHeroScreenLoader.BUNDLE_KEY(),
                        ChooseHeroScreen::CONFIRM_HERO_SCREEN,
                        Builder<&ConfirmHeroScreen::BuildTemplate>());
    catalog.AddTemplate(dungeon, DungeonPrefabAssets::DEFEAT_SCREEN,
                        Builder<&DefeatScreen::BuildTemplate>());
    catalog.AddTemplate(dungeon, DungeonPrefabAssets::NewPrestigeLevelDialog,
                        Builder<&NewPrestigeLevelDialog::BuildTemplate>());
    catalog.AddTemplate(dungeon, DungeonPrefabAssets::Television,
                        Builder<&Television::BuildTemplate>());
    catalog.AddTemplate(dungeon, DungeonPrefabAssets::Tea, Builder<&Tea::BuildTemplate>());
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
    ConfirmHeroScreen::SetStartingPerkRow(&ShowStartingPerk);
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
    ConfirmHeroScreen::SetStartingPerkRow(nullptr);
    SelectHeroScene::SetSleeveAnchors(nullptr);
    NarratorStage::SetHeroSelectionOpener(nullptr);
}

} // namespace game
