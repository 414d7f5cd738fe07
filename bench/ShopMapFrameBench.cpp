#include "audio/AudioHost.h"
#include "audio/GameBanks.h"
#include "bench/AllocationCounter.h"
#include "content/CardPools.h"
#include "content/HeroFactory.h"
#include "core/EngineHost.h"
#include "core/UiStackManager.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "effects/sound/FastAnimationsAmbienceControl.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/ShopViewModel.h"
#include "model/SubDungeon.h"
#include "rules/Zozedirudu.h"
#include "text/FontResources.h"
#include "ui/art/GameAssetCatalog.h"
#include "ui/chrome/ChromePresenters.h"
#include "ui/chrome/GameScene.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/map/NavigableMap.h"
#include "ui/rigs/FigureRigs.h"
#include "ui/shop/ShopBox.h"
#include "ui/views/DungeonViewPresenters.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace
{

class Host final : public engine::Component
{
};

// The game scene loaded headless with a warrior's run between its fourth and fifth dungeon.
class BetweenDungeons
{
public:
    BetweenDungeons()
    {
        engine::Log::SetFilter(engine::LogLevel::Error);
        game::AssetManager::InstallCatalogFiller(&game::GameAssetCatalog::Register);
        game::EngineHost::Install(&engine);
        game::FontResources::Install(engine.GetFonts(), "EN");
        game::AssetManager::ClearInstance();
        game::AssetManager& assets = game::AssetManager::Instance();
        assets.SetDataFolder(NINECELL_SOURCE_ASSETS);
        game::FigureRigs::Install(NINECELL_SOURCE_ASSETS);
        auto& host = engine.Scenes().CreateObject("boot").AddComponent<Host>();
        for (const char* key : game::Assets::PackKeys())
        {
            const engine::RoutineHandle load = host.StartRoutine(assets.Load(key, key));
            while (!load.HasFinished())
            {
                engine.Step(1.0 / 60.0);
            }
        }
        game::CardPools::Load();
        // The interface stacks start empty: a benchmark before this one may have left screens
        // of its own engine on them.
        game::UiStackManager::Initialize();
        game::ChromePresenters::Install();
        game::DungeonViewPresenters::Install();
        game::DungeonViews::Build(game::GameScene::Build(engine.Scenes()));
        game::CurrentRun::Init(std::make_unique<game::DungeonState>(),
                               std::make_unique<game::GameState>());
        game::CurrentRun::Instance().SetDungeonState(nullptr);
        game::GameState& meta = *game::CurrentRun::Meta();
        meta.Seed = 77;
        meta.Rng = engine::Random(meta.Seed);
        meta.Hero = game::HeroFactory::CreateHero(game::HeroClass::warrior);
        meta.GameMode = std::make_unique<game::GameModeZozedirudu>();
        meta.CurrentJourney = game::Zozedirudu::GenerateZozedirudu(meta.Rng);
        for (int i = 0; i < DUNGEON_INDEX; ++i)
        {
            meta.CurrentJourney->Dungeons[static_cast<std::size_t>(i)]->IsCompleted = true;
        }
        meta.CurrentDungeonIndex = DUNGEON_INDEX;
        meta.CurrentShopViewModel = game::ShopViewModel::CreateTileShop(0);
        meta.SetGems(100);
    }

    ~BetweenDungeons()
    {
        game::CurrentRun::Instance().SetGameState(nullptr);
        game::UiStackManager::Initialize();
        game::DungeonViews::Uninstall();
        game::DungeonViewPresenters::Uninstall();
        game::AssetManager::ClearInstance();
        game::EngineHost::Install(nullptr);
        engine::Log::SetFilter(engine::LogLevel::Info);
    }

    // Frames of a screen in steady state, with the allocations and quads counted. What
    // beforeFrame does is neither timed nor counted; it returns the allocations it made.
    void Measure(benchmark::State& state, const std::function<std::uint64_t()>& beforeFrame)
    {
        for (int frame = 0; frame < 120; ++frame)
        {
            engine.Step(1.0 / 60.0);
        }
        const std::uint64_t before = bench::AllocationCount();
        std::uint64_t outside = 0;
        for (auto _ : state)
        {
            outside += beforeFrame();
            engine.Step(1.0 / 60.0);
        }
        const double frames = static_cast<double>(state.iterations());
        state.counters["allocs/frame"] =
            static_cast<double>(bench::AllocationCount() - before - outside) / frames;
        state.counters["quads"] = static_cast<double>(engine.GetRenderSystem().Frame().QuadCount());
    }

    static constexpr int DUNGEON_INDEX = 4;
    engine::Engine engine;
};

// A frame of the open shop: six cards in the crate with their bubbles, the gems and the bar.
void BM_ShopFrame(benchmark::State& state)
{
    BetweenDungeons world;
    game::ShopBox::Open({});
    world.Measure(state, [] { return std::uint64_t{0}; });
}
BENCHMARK(BM_ShopFrame)->Unit(benchmark::kMillisecond);

// A frame of the journey map while the token walks. A map that is not walking (it slides in,
// unfolds, or has walked) is brought to its walk, opening it again when its walk has ended, so
// every measured frame moves the token; the opening (thousands of allocations: the whole map is
// built) and the frames before the walk are neither timed nor counted as a walking frame's, and
// the opening is shown apart as allocs/open.
void BM_MapWalkFrame(benchmark::State& state)
{
    // The walk plays its footsteps, its unfold loop and the narrator into the game's banks, as
    // the game does.
    engine::AudioSystem audio;
    game::GameBanks::AddSources(audio);
    audio.LoadBank(game::GameBanks::MASTER_BANK, false);
    game::AudioHost::Install(&audio);
    game::InstallFastAnimationsAmbience();
    BetweenDungeons world;
    auto show = []
    {
        game::GameState& meta = *game::CurrentRun::Meta();
        const int index = meta.CurrentDungeonIndex;
        if (game::NavigableMap* map =
                game::NavigableMap::Create(*meta.CurrentJourney, index, nullptr))
        {
            map->Show().StartAnimateJourney(index, index + 1);
        }
    };
    auto isWalking = []
    {
        const game::NavigableMap* map = game::NavigableMap::Current();
        return map != nullptr && !map->IsWalked() &&
               map->CurrentPhase() == game::NavigableMap::Phase::Walking;
    };
    show();
    std::uint64_t opened = 0;
    std::uint64_t openings = 0;
    world.Measure(state,
                  [&]
                  {
                      if (isWalking())
                      {
                          return std::uint64_t{0};
                      }
                      state.PauseTiming();
                      const std::uint64_t before = bench::AllocationCount();
                      const game::NavigableMap* map = game::NavigableMap::Current();
                      if (map == nullptr || map->IsWalked())
                      {
                          show();
                          opened += bench::AllocationCount() - before;
                          ++openings;
                      }
                      while (!isWalking())
                      {
                          world.engine.Step(1.0 / 60.0);
                      }
                      const std::uint64_t made = bench::AllocationCount() - before;
                      state.ResumeTiming();
                      return made;
                  });
    state.counters["allocs/open"] =
        openings > 0 ? static_cast<double>(opened) / static_cast<double>(openings) : 0.0;
    game::AudioHost::Install(nullptr);
}
BENCHMARK(BM_MapWalkFrame)->Unit(benchmark::kMillisecond);

} // namespace
