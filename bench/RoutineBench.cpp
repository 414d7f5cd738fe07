#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace
{

class BenchHost final : public engine::Component
{
};

engine::Routine EveryFrame(std::int64_t& steps)
{
    for (;;)
    {
        co_await engine::NextFrame{};
        ++steps;
    }
}

engine::Routine WaitingOnTime(std::int64_t& steps)
{
    for (;;)
    {
        co_await engine::WaitSeconds(0.0);
        ++steps;
    }
}

engine::Routine Nested(std::int64_t& steps)
{
    co_await engine::NextFrame{};
    ++steps;
}

engine::Routine EveryFrameNested(std::int64_t& steps)
{
    for (;;)
    {
        co_await Nested(steps);
    }
}

engine::Routine Instant()
{
    co_return;
}

// One frame resumes every routine once; the figure per item is the cost of one routine step,
// with the frame's fixed cost spread over the routines.
template <engine::Routine (*Make)(std::int64_t&)> void BM_RoutineStep(benchmark::State& state)
{
    engine::Engine engine;
    auto& host = engine.Scenes().CreateObject("bench").AddComponent<BenchHost>();
    std::int64_t steps = 0;
    for (std::int64_t i = 0; i < state.range(0); ++i)
    {
        host.StartRoutine(Make(steps));
    }
    for (auto _ : state)
    {
        engine.Step(1.0 / 60.0);
    }
    benchmark::DoNotOptimize(steps);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_TEMPLATE(BM_RoutineStep, EveryFrame)->Arg(1)->Arg(100)->Arg(1000);
BENCHMARK_TEMPLATE(BM_RoutineStep, WaitingOnTime)->Arg(1000);
// A nested routine per step: creating, entering and leaving it, so it includes a frame
// allocation per step.
BENCHMARK_TEMPLATE(BM_RoutineStep, EveryFrameNested)->Arg(1000);

// Starting a routine that ends in its first step: the coroutine frame and the bookkeeping.
void BM_RoutineStartToFinish(benchmark::State& state)
{
    engine::Engine engine;
    auto& host = engine.Scenes().CreateObject("bench").AddComponent<BenchHost>();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(host.StartRoutine(Instant()));
    }
}
BENCHMARK(BM_RoutineStartToFinish);

} // namespace
