#include "bench/AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

namespace
{

constexpr double FRAME = 1.0 / 60.0;

// A mix of what a busy screen runs at once: moves, scales, spins, blendable drifts, paths,
// shakes and looping sequences, all endless so that the set stays the same while measured.
void StartMixedTweens(engine::Tweens& tweens, engine::SceneManager& scenes, int count)
{
    const std::array<engine::Vec3, 3> waypoints = {engine::Vec3{100.0f, 0.0f, 0.0f},
                                                   engine::Vec3{100.0f, 100.0f, 0.0f},
                                                   engine::Vec3{0.0f, 100.0f, 0.0f}};
    for (int i = 0; i < count; ++i)
    {
        engine::SceneObject& object = scenes.CreateObject("tweened " + std::to_string(i));
        switch (i % 8)
        {
        case 0:
            engine::MoveTo(tweens, object, {200.0f, 100.0f, 0.0f}, 1.0)
                .SetLoops(-1, engine::LoopType::Yoyo);
            break;
        case 1:
            engine::ScaleTo(tweens, object, 1.2f, 0.3)
                .SetEase(engine::Ease::OutBack)
                .SetLoops(-1, engine::LoopType::Yoyo);
            break;
        case 2:
            engine::LocalRotateTo(tweens, object, {0.0f, 180.0f, 0.0f}, 0.3)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Incremental);
            break;
        case 3:
            engine::BlendableLocalMoveBy(tweens, object, {600.0f, 200.0f, 0.0f}, 4.0)
                .SetLoops(-1, engine::LoopType::Yoyo);
            break;
        case 4:
            engine::PathTo(tweens, object, waypoints, 2.0, engine::PathType::CatmullRom)
                .SetLoops(-1, engine::LoopType::Restart);
            break;
        case 5:
            engine::ShakePosition(tweens, object, 0.7, 60.0f).SetLoops(-1);
            break;
        case 6:
            engine::MoveXTo(tweens, object, -317.0f, 0.2)
                .SetEase(engine::Ease::InOutBounce)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetIgnoreTimeScale();
            break;
        default:
        {
            engine::Sequence& sequence = tweens.CreateSequence();
            sequence.Append(engine::ScaleTo(tweens, object, 1.5f, 0.5))
                .Insert(0.35, engine::LocalMoveYTo(tweens, object, 50.0f, 0.5))
                .AppendCallback([] {});
            sequence.SetLoops(-1);
            break;
        }
        }
    }
}

// The runner's frame alone: 40 running tweens stepped once.
void BM_TweensStep(benchmark::State& state)
{
    engine::Engine engine;
    engine.GetTweens().Seed(1);
    StartMixedTweens(engine.GetTweens(), engine.Scenes(), static_cast<int>(state.range(0)));
    // Let every tween start and read its start values before measuring.
    for (int i = 0; i < 3; ++i)
    {
        engine.Step(FRAME);
    }
    const std::uint64_t allocationsBefore = bench::AllocationCount();
    for (auto _ : state)
    {
        engine.GetTime().Advance(FRAME);
        engine.GetTweens().Step();
    }
    const std::uint64_t allocations = bench::AllocationCount() - allocationsBefore;
    state.counters["allocations/frame"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweensStep)->Arg(40)->Arg(400);

// Starting a tween: the object, its handle slot and its callbacks.
void BM_TweenStartAndKill(benchmark::State& state)
{
    engine::Engine engine;
    engine::SceneObject& object = engine.Scenes().CreateObject("tweened");
    for (auto _ : state)
    {
        engine::MoveXTo(engine.GetTweens(), object, 10.0f, 0.2).OnComplete([] {});
        engine.GetTweens().Kill(object);
        engine.GetTweens().Step();
    }
}
BENCHMARK(BM_TweenStartAndKill);

} // namespace
