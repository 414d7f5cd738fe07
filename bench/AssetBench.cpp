#include "core/EngineHost.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetPack.h"
#include "ui/art/GameAssetCatalog.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace
{

class Host final : public engine::Component
{
};

// The source tree's data folder: the bench runs from the build folder, beside no installed data.
std::string SourceAssets()
{
    return NINECELL_SOURCE_ASSETS;
}

// The boot's load of all fourteen packs from the source tree's data folder: reading the
// manifests and texts, and drawing every sprite with its recipe.
void BM_LoadAllFourteenPacks(benchmark::State& state)
{
    engine::Log::SetFilter(engine::LogLevel::Error);
    game::AssetManager::InstallCatalogFiller(&game::GameAssetCatalog::Register);
    engine::Engine engine;
    game::EngineHost::Install(&engine);
    auto& host = engine.Scenes().CreateObject("boot").AddComponent<Host>();
    std::size_t sprites = 0;
    for (auto _ : state)
    {
        game::AssetManager::ClearInstance();
        game::AssetManager& assets = game::AssetManager::Instance();
        assets.SetDataFolder(SourceAssets());
        // The catalog of recipes is built once per process, outside the load.
        assets.Catalog();
        for (const char* key : game::Assets::PackKeys())
        {
            const engine::RoutineHandle load = host.StartRoutine(assets.Load(key, key));
            while (!load.HasFinished())
            {
                engine.Step(1.0 / 60.0);
            }
        }
        sprites = 0;
        for (const char* key : game::Assets::PackKeys())
        {
            sprites += assets.Asset(key).SpriteNames().size();
        }
    }
    state.counters["sprites"] = static_cast<double>(sprites);
    game::AssetManager::ClearInstance();
    game::EngineHost::Install(nullptr);
    engine::Log::SetFilter(engine::LogLevel::Info);
}
BENCHMARK(BM_LoadAllFourteenPacks)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
