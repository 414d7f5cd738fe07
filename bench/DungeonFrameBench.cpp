#include "bench/AllocationCounter.h"
#include "core/EngineHost.h"
#include "core/GlobalProvider.h"
#include "core/View.h"
#include "core/ViewLocator.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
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
#include "model/Tile.h"
#include "presenters/BoardPresenter.h"
#include "presenters/CombatTextPresenter.h"
#include "presenters/ToastPresenter.h"
#include "text/FontResources.h"
#include "ui/art/GameAssetCatalog.h"
#include "ui/chrome/ChromePresenters.h"
#include "ui/chrome/GameScene.h"
#include "ui/dungeon/DungeonViews.h"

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
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "assets").string();
}

constexpr int TWEEN_COUNT = 40;
// Frames between two floating words: a word rises and fades well within it, so one is always
// on the way up.
constexpr int COMBAT_TEXT_EVERY = 90;

// One frame of the dungeon screen in steady play: nine mixed tiles on the board with its monsters
// breathing, a full belt, forty running tweens, a toast and a rising word, drawn headless.
void BM_DungeonScreenFrame(benchmark::State& state)
{
    engine::Log::SetFilter(engine::LogLevel::Error);
    game::AssetManager::InstallCatalogFiller(&game::GameAssetCatalog::Register);
    engine::Engine engine;
    game::EngineHost::Install(&engine);
    game::FontResources::Install(engine.GetFonts(), "EN");
    game::AssetManager::ClearInstance();
    game::AssetManager& assets = game::AssetManager::Instance();
    assets.SetDataFolder(SourceAssets());
    auto& host = engine.Scenes().CreateObject("boot").AddComponent<Host>();
    for (const char* key : game::Assets::PackKeys())
    {
        const engine::RoutineHandle load = host.StartRoutine(assets.Load(key, key));
        while (!load.HasFinished())
        {
            engine.Step(1.0 / 60.0);
        }
    }
    game::ChromePresenters::Install();
    game::DungeonViews::Build(game::GameScene::Build(engine.Scenes()));

    game::Catalogue& catalogue = game::Catalogue::Get();
    game::Provider* provider = &game::GlobalProvider::Provider();
    std::vector<std::shared_ptr<game::Tile>> tiles;
    const char* boardIds[] = {"Gobloid",     "TreasureChest", "ShortSword", "Gobloid", "Gobloid",
                              "MinorHealth", "Gobloid",       "BucketHelm", "Slash"};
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

    int frame = 0;
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state)
    {
        if (++frame % COMBAT_TEXT_EVERY == 0)
        {
            game::CombatTextPresenter::Get().ShowScrollingText("Critical!");
        }
        engine.Step(1.0 / 60.0);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / frames;
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
    state.counters["quads"] = static_cast<double>(engine.GetRenderSystem().Frame().QuadCount());

    game::DungeonViews::Uninstall();
    tiles.clear();
    game::AssetManager::ClearInstance();
    game::EngineHost::Install(nullptr);
    engine::Log::SetFilter(engine::LogLevel::Info);
}
BENCHMARK(BM_DungeonScreenFrame)->Unit(benchmark::kMillisecond);

} // namespace
