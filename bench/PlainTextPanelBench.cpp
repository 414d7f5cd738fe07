/*
 * Measures an idle frame of the game scene while a panel holds about a megabyte of text. Assets
 * are loaded and the scene built before the panel opens, then it gets a second of frames to
 * settle. Allocation and layout totals are read just before the timed loop and subtracted
 * afterwards, so setup work stays out of the per-frame figures.
 */
#include "bench/AllocationCounter.h"
#include "core/EngineHost.h"
#include "core/UiStackManager.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/TextGraphic.h"
#include "text/FontResources.h"
#include "ui/art/GameAssetCatalog.h"
#include "ui/chrome/ChromePresenters.h"
#include "ui/chrome/GameScene.h"
#include "ui/online/WebView.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

namespace
{

// An empty component that gives the loading routines something to run on.
class Host final : public engine::Component
{
};

// About a megabyte of patch notes: a few thousand releases of headings and wrapped entries.
std::string LongNotes()
{
    std::string text;
    // The size is checked only between releases, so the text ends on a whole release, at or
    // slightly past 1,048,576 bytes. A release adds a little under 1,000 bytes, which makes about
    // 1,050 of them.
    for (int release = 0; text.size() < (std::size_t{1} << 20); ++release)
    {
        text += "Version 1." + std::to_string(release) + "\n\n";
        for (int entry = 0; entry < 6; ++entry)
        {
            text += "- Fixed a case where the " + std::to_string(entry + release) +
                    "th tile of a dungeon kept its glow after the battle ended, and made the "
                    "shop's prices read the same in every language the game speaks.\n";
        }
        text += "\n";
    }
    return text;
}

// A frame of the game scene with the patch notes panel open on a megabyte of text, once the
// panel has settled: nothing changes, so nothing is laid out again and only the lines in the
// panel's view are drawn.
void BM_FrameWithAMegabytePlainTextPanel(benchmark::State& state)
{
    engine::Engine engine;
    engine::Log::SetFilter(engine::LogLevel::Error);
    game::AssetManager::InstallCatalogFiller(&game::GameAssetCatalog::Register);
    game::EngineHost::Install(&engine);
    game::FontResources::Install(engine.GetFonts(), "EN");
    game::AssetManager::ClearInstance();
    game::AssetManager& assets = game::AssetManager::Instance();
    assets.SetDataFolder(NINECELL_SOURCE_ASSETS);
    auto& host = engine.Scenes().CreateObject("boot").AddComponent<Host>();
    for (const char* key : game::Assets::PackKeys())
    {
        // Stepping the engine is what moves the load forward; each pack is finished before the
        // next begins.
        const engine::RoutineHandle load = host.StartRoutine(assets.Load(key, key));
        while (!load.HasFinished())
        {
            engine.Step(1.0 / 60.0);
        }
    }
    game::UiStackManager::Initialize();
    game::ChromePresenters::Install();
    game::GameScene::Build(engine.Scenes());

    game::WebView* panel = game::WebView::Show("Patch notes", LongNotes());
    // SkipWithError only marks the benchmark as failed, so the return is needed to keep the null
    // pointer from being dereferenced below.
    if (panel == nullptr || panel->Content.Get() == nullptr)
    {
        state.SkipWithError("the panel did not open");
        return;
    }
    for (int frame = 0; frame < 60; ++frame)
    {
        engine.Step(1.0 / 60.0);
    }
    // This reference points into the open panel, so the panel has to stay open until the last
    // counter is read.
    const engine::TextGraphic& content = *panel->Content.Get();
    // Both totals keep growing, so only their differences matter: if the loop lays out nothing,
    // layouts/frame comes out as 0, however many builds opening the panel took.
    const std::uint64_t layouts = content.LayoutBuilds();
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state)
    {
        engine.Step(1.0 / 60.0);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / frames;
    state.counters["layouts/frame"] =
        static_cast<double>(content.LayoutBuilds() - layouts) / frames;
    // Unlike the two averages above, this is the quad count of the last frame alone; it shows how
    // little of the text is drawn.
    state.counters["quads"] = static_cast<double>(engine.GetRenderSystem().Frame().QuadCount());
    state.counters["text bytes"] = static_cast<double>(content.Text().size());

    // The engine is destroyed on return, so the process-wide host must stop pointing at it first.
    game::UiStackManager::Initialize();
    game::AssetManager::ClearInstance();
    game::EngineHost::Install(nullptr);
    engine::Log::SetFilter(engine::LogLevel::Info);
}
BENCHMARK(BM_FrameWithAMegabytePlainTextPanel)->Unit(benchmark::kMillisecond);

} // namespace
