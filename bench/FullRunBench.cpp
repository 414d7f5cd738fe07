#include "core/EngineHost.h"
#include "core/Timeline.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "profile/CurrentPlatform.h"
#include "tests/dungeons/ScriptedRun.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/ProcessState.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace
{

// A whole standard journey with the real catalogue, from the run's start to its end: every
// dungeon dealt by the deck builder, every monster fought through the battle tasks, every other
// tile taken or discarded, and the travel between dungeons. The plain warrior is played fairly
// with its real numbers and its run ends where its hero falls; the hardy one clears all nine
// dungeons. The goal is under 20 ms a run. The plain hunter, who also levels her companion, and
// the plain priest, who also changes form, are timed beside the warrior, and so is the warrior
// of the careful player, who tries each move on a copy of the run first (seconds a run).
void PlayRuns(benchmark::State& state, bool isHardy,
              game::HeroClass heroClass = game::HeroClass::warrior, bool looksAhead = false)
{
    // The deal's information lines would be most of what is measured.
    engine::Log::SetFilter(engine::LogLevel::None);
    const std::filesystem::path dataFolder =
        std::filesystem::temp_directory_path() / "ninecell-full-run-bench";
    std::filesystem::create_directories(dataFolder);
    game::PlatformSettings settings;
    settings.dataPath = dataFolder.string();
    game::CurrentPlatform::Install(std::move(settings));
    // The runs start from the process as a launch leaves it and play on no screen, whatever a
    // benchmark before this one left behind.
    game::testing::ResetProcessState();
    game::testing::InstallHeadlessPresenters();
    auto engine = std::make_unique<engine::Engine>();
    game::EngineHost::Install(engine.get());
    game::scripted::ScriptedRun run;
    run.looksAhead = looksAhead;
    run.Install();
    std::int32_t seed = 1;
    std::int64_t battles = 0;
    std::int64_t dungeons = 0;
    std::int64_t victories = 0;
    for (auto _ : state)
    {
        // A run starts from an empty timeline, as it does after a launch.
        state.PauseTiming();
        game::Timeline::Instance().ClearQueue();
        state.ResumeTiming();
        const std::int32_t played = seed++;
        const game::scripted::Outcome outcome = run.Play(played, heroClass, isHardy);
        if (!outcome.stuck.empty() || !outcome.failure.empty() || !outcome.hasEnded ||
            (isHardy && !outcome.isVictory))
        {
            state.SkipWithError(("the run of seed " + std::to_string(played) +
                                 " did not reach its end: " + outcome.stuck + outcome.failure)
                                    .c_str());
            break;
        }
        battles += outcome.battles;
        dungeons += outcome.dungeonsCompleted;
        victories += outcome.isVictory ? 1 : 0;
    }
    const auto perRun = [](std::int64_t total)
    { return benchmark::Counter(static_cast<double>(total), benchmark::Counter::kAvgIterations); };
    state.counters["battles_per_run"] = perRun(battles);
    state.counters["dungeons_per_run"] = perRun(dungeons);
    state.counters["win_rate"] = perRun(victories);
    run.Uninstall();
    game::EngineHost::Install(nullptr);
    game::CurrentPlatform::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
    engine::Log::SetFilter(engine::LogLevel::Info);
}
void BM_FullStandardRun(benchmark::State& state)
{
    PlayRuns(state, false);
}
BENCHMARK(BM_FullStandardRun)->Unit(benchmark::kMillisecond);

void BM_FullStandardRunHardy(benchmark::State& state)
{
    PlayRuns(state, true);
}
BENCHMARK(BM_FullStandardRunHardy)->Unit(benchmark::kMillisecond);

void BM_FullStandardRunHunter(benchmark::State& state)
{
    PlayRuns(state, false, game::HeroClass::hunter);
}
BENCHMARK(BM_FullStandardRunHunter)->Unit(benchmark::kMillisecond);

void BM_FullStandardRunPriest(benchmark::State& state)
{
    PlayRuns(state, false, game::HeroClass::priest);
}
BENCHMARK(BM_FullStandardRunPriest)->Unit(benchmark::kMillisecond);

void BM_FullStandardRunCareful(benchmark::State& state)
{
    PlayRuns(state, false, game::HeroClass::warrior, true);
}
BENCHMARK(BM_FullStandardRunCareful)->Unit(benchmark::kMillisecond);

} // namespace
