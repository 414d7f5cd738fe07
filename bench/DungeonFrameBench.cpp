#include "bench/AllocationCounter.h"
#include "core/EngineHost.h"
#include "core/GlobalProvider.h"
#include "core/View.h"
#include "core/ViewLocator.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "core/assets/loaders/HeroAssets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "model/Catalogue.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "presenters/BattleAnimations.h"
#include "presenters/BoardPresenter.h"
#include "presenters/CombatTextPresenter.h"
#include "presenters/ToastPresenter.h"
#include "text/FontResources.h"
#include "ui/art/GameAssetCatalog.h"
#include "ui/chrome/ChromePresenters.h"
#include "ui/chrome/GameScene.h"
#include "ui/chrome/SpinningCoin.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/rigs/FigureRigs.h"
#include "ui/views/DungeonViewPresenters.h"
#include "ui/views/HeroCardView.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

class Host final : public engine::Component
{
};

std::string SourceAssets()
{
    return NINECELL_SOURCE_ASSETS;
}

constexpr int TWEEN_COUNT = 40;
// Frames between two floating words: a word rises and fades well within it, so one is always
// on the way up.
constexpr int COMBAT_TEXT_EVERY = 90;

// The dungeon screen in steady play: nine mixed tiles on the board with its monsters breathing,
// a full belt, the hero's card, forty running tweens, a toast and a rising word, drawn headless.
class DungeonScreen
{
public:
    DungeonScreen()
    {
        engine::Log::SetFilter(engine::LogLevel::Error);
        game::AssetManager::InstallCatalogFiller(&game::GameAssetCatalog::Register);
        game::EngineHost::Install(&engine);
        game::FontResources::Install(engine.GetFonts(), "EN");
        game::AssetManager::ClearInstance();
        game::AssetManager& assets = game::AssetManager::Instance();
        assets.SetDataFolder(SourceAssets());
        game::FigureRigs::Install(SourceAssets());
        host = &engine.Scenes().CreateObject("boot").AddComponent<Host>();
        for (const char* key : game::Assets::PackKeys())
        {
            const engine::RoutineHandle load = host->StartRoutine(assets.Load(key, key));
            while (!load.HasFinished())
            {
                engine.Step(1.0 / 60.0);
            }
        }
        game::ChromePresenters::Install();
        game::DungeonViewPresenters::Install();
        game::DungeonViews::Build(game::GameScene::Build(engine.Scenes()));

        game::Catalogue& catalogue = game::Catalogue::Get();
        game::Provider* provider = &game::GlobalProvider::Provider();
        const char* boardIds[] = {"Gobloid", "TreasureChest", "ShortSword",
                                  "Gobloid", "Gobloid",       "MinorHealth",
                                  "Gobloid", "BucketHelm",    "Slash"};
        engine::Tweens& tweens = engine.GetTweens();
        for (int cell = 0; cell < 9; ++cell)
        {
            auto tile = catalogue.TileById(boardIds[cell], provider);
            game::BoardPresenter::Get().PlaceTileOnCell(*tile, cell);
            if (tile->AsMonster() != nullptr && tile->GetView() != nullptr)
            {
                // Breathing, as an idle monster does.
                engine::ScaleTo(tweens, tile->GetView()->Object(), 1.04f, 0.8)
                    .SetLoops(-1, engine::LoopType::Yoyo);
            }
            tiles.push_back(std::move(tile));
        }
        const char* beltIds[] = {"Shuriken", "ShortSword", "MinorHealth", "BucketHelm"};
        for (int slot = 0; slot < 4; ++slot)
        {
            auto tile = catalogue.TileById(beltIds[slot], provider);
            game::BoardPresenter::Get().PlaceTileInBeltSlot(*tile, slot);
            tiles.push_back(std::move(tile));
        }
        hero.HeroCardTemplatePath = game::HeroAssets::VAZIV_CARD_TEMPLATE;
        card = &game::HeroCardView::Create();
        card->Attach(&hero);
        card->Object().GetTransform().SetPosition({900.0f, -1010.0f, 0.0f});
        engine::SceneObject& drifters = engine.Scenes().CreateObject("drifters");
        while (tweens.ActiveCount() < TWEEN_COUNT)
        {
            engine::SceneObject& drifter = engine.Scenes().CreateObject("drifter", drifters);
            engine::LocalMoveBy(tweens, drifter, {0.0f, 10.0f, 0.0f}, 1.3)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
        game::ToastPresenter::Get().ShowError("The door is locked", 1.0e9);
        game::CombatTextPresenter::Get().ShowScrollingText("Critical!");
        for (int frame = 0; frame < 120; ++frame)
        {
            engine.Step(1.0 / 60.0);
        }
    }
    ~DungeonScreen()
    {
        card->Detach();
        game::DungeonViews::Uninstall();
        game::DungeonViewPresenters::Uninstall();
        tiles.clear();
        game::AssetManager::ClearInstance();
        game::EngineHost::Install(nullptr);
        engine::Log::SetFilter(engine::LogLevel::Info);
    }
    DungeonScreen(const DungeonScreen&) = delete;
    DungeonScreen& operator=(const DungeonScreen&) = delete;

    void Report(benchmark::State& state, std::uint64_t allocationsBefore)
    {
        const double frames = static_cast<double>(state.iterations());
        state.counters["allocs/frame"] =
            static_cast<double>(bench::MainThreadAllocationCount() - allocationsBefore) / frames;
        state.counters["tweens"] = static_cast<double>(engine.GetTweens().ActiveCount());
        state.counters["quads"] = static_cast<double>(engine.GetRenderSystem().Frame().QuadCount());
    }

    engine::Engine engine;
    Host* host = nullptr;
    std::vector<std::shared_ptr<game::Tile>> tiles;
    game::Hero hero;
    game::HeroCardView* card = nullptr;
};

// One frame of the dungeon screen in steady play.
void BM_DungeonScreenFrame(benchmark::State& state)
{
    DungeonScreen screen;
    int frame = 0;
    const std::uint64_t before = bench::MainThreadAllocationCount();
    for (auto _ : state)
    {
        if (++frame % COMBAT_TEXT_EVERY == 0)
        {
            game::CombatTextPresenter::Get().ShowScrollingText("Critical!");
        }
        screen.engine.Step(1.0 / 60.0);
    }
    screen.Report(state, before);
}
BENCHMARK(BM_DungeonScreenFrame)->Unit(benchmark::kMillisecond);

// Frames between two exchanges of blows: each one lunges the hero's card at a monster, slashes
// it, showers its cell with coins and shakes the screen, so that one is always under way.
constexpr int EXCHANGE_EVERY = 60;
constexpr int EXCHANGE_COINS = 3;
constexpr float EXCHANGE_SHAKE_SECONDS = 0.3f;

// One frame of the same screen in a battle's exchanges: the hero's lunge and slash, spinning
// coins and the screen shake, on top of everything the steady frame draws.
void BM_DungeonBattleFrame(benchmark::State& state)
{
    DungeonScreen screen;
    game::Monster* foe = screen.tiles[4]->AsMonster();
    const game::ViewLocator* directory = game::ViewLocator::Instance();
    if (foe == nullptr || directory == nullptr)
    {
        state.SkipWithError("the board has no monster in its middle");
        return;
    }
    game::BattleAnimations& animations = game::BattleAnimations::Get();
    int frame = 0;
    std::int64_t exchanges = 0;
    const std::uint64_t before = bench::MainThreadAllocationCount();
    for (auto _ : state)
    {
        if (frame++ % EXCHANGE_EVERY == 0)
        {
            screen.host->StartRoutine(animations.UnitLunge(screen.hero, *foe));
            screen.host->StartRoutine(animations.Slash(*foe));
            game::SpinningCoin::ShowMultiple(EXCHANGE_COINS, directory->BoxCell(4));
            game::ActionViews::Get().ShakeScreen(EXCHANGE_SHAKE_SECONDS);
            ++exchanges;
        }
        screen.engine.Step(1.0 / 60.0);
    }
    screen.Report(state, before);
    state.counters["exchanges"] = static_cast<double>(exchanges);
}
BENCHMARK(BM_DungeonBattleFrame)->Unit(benchmark::kMillisecond);

} // namespace
