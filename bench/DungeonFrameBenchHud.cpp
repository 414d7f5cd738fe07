#include "app/GameStartup.h"
#include "bench/AllocationCounter.h"
#include "content/HeroFactory.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "effects/tips/TipWatcher.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/Tile.h"
#include "presenters/BattleScene.h"
#include "presenters/DungeonHud.h"
#include "presenters/JourneyMapScreen.h"
#include "presenters/TileToolTip.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/LocationUtil.h"
#include "rules/Zozedirudu.h"
#include "tasks/BeginDungeonRunTask.h"
#include "tasks/CreateNewRunTask.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/ProcessState.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/frontend/IntroScene.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/frontend/MainMenuScene.h"
#include "ui/hud/PerkViews.h"
#include "ui/hud/TopBarView.h"
#include "ui/screens/DungeonScreens.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace
{

constexpr int FRAME_LIMIT = 3000;
constexpr std::int32_t SEED = 2024;

bool StepUntil(engine::Engine& engine, const std::function<bool()>& done)
{
    for (int frame = 0; frame < FRAME_LIMIT && !done(); ++frame)
    {
        engine.Step(1.0 / 60.0);
    }
    return done();
}

// The game booted as the executable boots it, headless, in a data folder of its own; whatever
// the benchmark reached, the game is shut down after it, so the benchmarks after it start from
// a clean process.
class BootedGame
{
public:
    BootedGame()
        : _userData(std::filesystem::temp_directory_path() / "ninecell-hud-frame-bench"),
          _engine(std::make_unique<engine::Engine>())
    {
        std::filesystem::remove_all(_userData);
        // The process as a launch leaves it, whatever the benchmarks before this one left.
        game::testing::ResetProcessState();
        game::UiStackManager::Initialize();
        // The desktop window's size: the landscape layout.
        _engine->GetScreen().SetSize(1280, 720);
    }
    BootedGame(const BootedGame&) = delete;
    BootedGame& operator=(const BootedGame&) = delete;
    ~BootedGame()
    {
        if (_isStarted)
        {
            game::Timeline::Instance().ClearQueue();
            game::UiStackManager::Initialize();
            game::DungeonScreens::Uninstall();
            game::DungeonViews::Uninstall();
            game::GameStartup::Shutdown();
            game::CurrentRun::ClearDungeonState();
            // The screens the boot put in the seams belong to this engine.
            game::testing::InstallHeadlessPresenters();
        }
        _engine.reset();
        std::filesystem::remove_all(_userData);
    }

    engine::Engine& Engine() { return *_engine; }

    // Boots to the main menu, the intro skipped as a player may skip it.
    bool BootToMenu()
    {
        bool menuShown = false;
        const engine::EventToken menu =
            game::MainMenuScene::Shown().Subscribe([&menuShown] { menuShown = true; });
        game::GameStartup::Start(
            *_engine, {.userData = _userData.string(), .gameData = NINECELL_SOURCE_ASSETS});
        _isStarted = true;
        const bool booted = StepUntil(*_engine,
                                      [&menuShown]
                                      {
                                          if (game::IntroScene* intro = game::IntroScene::Current())
                                          {
                                              intro->SkipIntro();
                                          }
                                          return menuShown;
                                      });
        game::MainMenuScene::Shown().Unsubscribe(menu);
        return booted;
    }

private:
    std::filesystem::path _userData;
    std::unique_ptr<engine::Engine> _engine;
    bool _isStarted = false;
};

// One frame of the dungeon in battle with everything of the heads-up display up at once: the
// game booted as the executable boots it (headless), a warrior's first dungeon dealt, a battle
// with a monster (hero card, fight and cancel buttons, the monster's attack bubble), the top bar
// with the hero's bubble and the deck counter, the perk bar, and a tooltip held open.
void BM_DungeonHudFrame(benchmark::State& state)
{
    engine::Log::SetFilter(engine::LogLevel::Error);
    BootedGame game;
    engine::Engine* engine = &game.Engine();
    if (!game.BootToMenu())
    {
        state.SkipWithError("the game never reached its main menu");
        engine::Log::SetFilter(engine::LogLevel::Info);
        return;
    }

    // The menu's column goes away as its start button would take it away, and the player has
    // seen every one-time tip: none of them holds up the deal.
    if (game::MainMenuButtons* column = game::MainMenuButtons::Instance())
    {
        column->Dismiss();
    }
    game::SaveData& save = *game::Storage::Instance().ActiveSave;
    for (game::OneTimeTip tip : game::TipWatcher::WatchedTips())
    {
        *game::TipWatcher::SeenFlag(save, tip) = true;
    }
    save.HasSeenShopTutorial = true;
    game::CreateNewRunTask::Execute();
    game::GameState& meta = *game::CurrentRun::Meta();
    meta.Seed = SEED;
    meta.Rng = engine::Random(SEED);
    meta.Hero = game::HeroFactory::CreateHero(game::HeroClass::warrior);
    meta.GameMode = std::make_unique<game::GameModeZozedirudu>();
    meta.CurrentJourney = game::Zozedirudu::GenerateZozedirudu(meta.Rng);
    game::Timeline::Instance().QueueAction(
        std::make_shared<game::BeginDungeonRunTask>(game::HeroClass::warrior, nullptr));
    // The run sets out at once, past the journey map.
    std::unique_ptr<game::JourneyMapScreen> drawnMap = game::JourneyMapScreen::Slot::Release();
    game::LocationUtil::StartShowMap();
    game::JourneyMapScreen::Slot::Install(std::move(drawnMap));
    const auto dealt = []
    {
        const game::DungeonState* dungeon = game::CurrentRun::Dungeon();
        return dungeon != nullptr && dungeon->AreInitialTasksCompleted &&
               game::Timeline::Instance().QueuedEventCount() == 0;
    };
    std::shared_ptr<game::Tile> monster;
    std::shared_ptr<game::Tile> other;
    if (StepUntil(*engine, dealt))
    {
        for (const auto& tile : game::CurrentRun::Dungeon()->Board->SafeNonNullTiles())
        {
            (tile->AsMonster() != nullptr ? monster : other) = tile;
        }
    }
    if (monster == nullptr || other == nullptr)
    {
        state.SkipWithError("the dungeon was not dealt with a monster and another tile");
        engine::Log::SetFilter(engine::LogLevel::Info);
        return;
    }
    game::Board* board = game::CurrentRun::Dungeon()->Board.get();
    game::Timeline::Instance().QueueAction(
        std::make_shared<game::SelectTileOnBoardTask>(monster, board));
    if (!StepUntil(*engine, [] { return game::BattleScene::Current() != nullptr; }))
    {
        state.SkipWithError("the battle never began");
        engine::Log::SetFilter(engine::LogLevel::Info);
        return;
    }
    StepUntil(*engine, [] { return game::Timeline::Instance().QueuedEventCount() == 0; });
    for (int frame = 0; frame < 60; ++frame)
    {
        engine->Step(1.0 / 60.0);
    }
    // The battle put the dungeon's top bar away (none is made while it lasts); here it comes
    // back, with everything else.
    if (game::TopBarView* bar = game::TopBarView::Current())
    {
        bar->Show();
    }
    game::DungeonHud::Get().ShowPerkBar();
    if (game::TileToolTip* tooltip = game::TileToolTip::Instance())
    {
        tooltip->Show(*other, 1.0e9);
    }
    for (int frame = 0; frame < 180; ++frame)
    {
        engine->Step(1.0 / 60.0);
    }

    const std::uint64_t before = bench::MainThreadAllocationCount();
    for (auto _ : state)
    {
        engine->Step(1.0 / 60.0);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] =
        static_cast<double>(bench::MainThreadAllocationCount() - before) / frames;
    state.counters["quads"] = static_cast<double>(engine->GetRenderSystem().Frame().QuadCount());
    // What the frame held, so that a number without them reads as what it is.
    state.counters["perk_bar"] = game::PerkBar::IsVisible() ? 1.0 : 0.0;
    const game::TopBarView* bar = game::TopBarView::Current();
    state.counters["top_bar"] = bar != nullptr && bar->IsShown() ? 1.0 : 0.0;
    const game::TileToolTip* tooltip = game::TileToolTip::Instance();
    state.counters["tooltip"] = tooltip != nullptr && !tooltip->CurrentTitle().empty() ? 1.0 : 0.0;
    state.counters["battle"] = game::BattleScene::Current() != nullptr ? 1.0 : 0.0;

    engine::Log::SetFilter(engine::LogLevel::Info);
}
// Ten seconds of play in one run: the game boots once per process (a second boot would find the
// singletons of the first).
BENCHMARK(BM_DungeonHudFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace
