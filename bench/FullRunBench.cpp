#include "core/EngineHost.h"
#include "core/Timeline.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "profile/CurrentPlatform.h"
#include "tests/dungeons/ScriptedRun.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace
{

// A whole standard journey of nine dungeons with the real catalogue, from the run's start to its
// victory: every dungeon dealt by the deck builder, every monster fought through the battle
// tasks by a hardy scripted player, every other tile taken or discarded, and the travel between
// dungeons. The goal is under 20 ms a run.
void BM_FullStandardRun(benchmark::State& state)
{
    // The deal's information lines would be most of what is measured.
    engine::Log::SetFilter(engine::LogLevel::None);
    const std::filesystem::path dataFolder =
        std::filesystem::temp_directory_path() / "ninecell-full-run-bench";
    std::filesystem::create_directories(dataFolder);
    game::PlatformSettings settings;
    settings.dataPath = dataFolder.string();
    game::CurrentPlatform::Install(std::move(settings));
    auto engine = std::make_unique<engine::Engine>();
    game::EngineHost::Install(engine.get());
    game::scripted::ScriptedRun run;
    run.Install();
    std::int32_t seed = 1;
    std::int64_t battles = 0;
    for (auto _ : state)
    {
        // A run starts from an empty timeline, as it does after a launch.
        state.PauseTiming();
        game::Timeline::Instance().ClearQueue();
        state.ResumeTiming();
        const game::scripted::Outcome outcome = run.Play(seed++, game::HeroClass::warrior, true);
        if (!outcome.stuck.empty() || !outcome.failure.empty() || !outcome.isVictory)
        {
            state.SkipWithError(
                ("the run did not reach its victory: " + outcome.stuck + outcome.failure).c_str());
            break;
        }
        battles += outcome.battles;
    }
    state.counters["battles_per_run"] =
        benchmark::Counter(static_cast<double>(battles), benchmark::Counter::kAvgIterations);
    run.Uninstall();
    game::EngineHost::Install(nullptr);
    game::CurrentPlatform::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
    engine::Log::SetFilter(engine::LogLevel::Info);
}
BENCHMARK(BM_FullStandardRun)->Unit(benchmark::kMillisecond);

} // namespace
