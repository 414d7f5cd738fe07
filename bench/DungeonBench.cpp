#include "core/EngineHost.h"
#include "core/Timeline.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "tests/flow/FlowWorld.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>

namespace
{

// One headless dungeon of the flow world from the run's start to the dungeon's end: the start
// chain, the first deal, the dungeon played out through the tasks the player's taps queue
// (monsters slain, items taken into the belt or discarded, each with its refill), and the
// completion.
void BM_HeadlessDungeonStartToCompletion(benchmark::State& state)
{
    // The deal's information lines would be most of what is measured.
    engine::Log::SetFilter(engine::LogLevel::Warning);
    auto engine = std::make_unique<engine::Engine>();
    game::EngineHost::Install(engine.get());
    game::flow::FlowWorld world;
    world.Install();
    std::int32_t seed = 1;
    std::int64_t tiles = 0;
    for (auto _ : state)
    {
        // The timeline keeps an empty list for every channel it has seen, and sequences of
        // their own open a fresh channel each; a run starts from an empty timeline, as it does
        // after a launch.
        state.PauseTiming();
        game::Timeline::Instance().ClearQueue();
        state.ResumeTiming();
        world.StartRun(seed++);
        tiles += game::flow::FlowWorld::ClearDungeon();
        if (world.completions != 1)
        {
            state.SkipWithError("the dungeon did not end exactly once");
            break;
        }
        world.completions = 0;
    }
    state.counters["tiles_per_dungeon"] =
        benchmark::Counter(static_cast<double>(tiles), benchmark::Counter::kAvgIterations);
    world.Uninstall();
    game::EngineHost::Install(nullptr);
    engine::Log::SetFilter(engine::LogLevel::Info);
}
BENCHMARK(BM_HeadlessDungeonStartToCompletion)->Unit(benchmark::kMicrosecond);

} // namespace
