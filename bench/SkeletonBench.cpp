#include "bench/AllocationCounter.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonFigure.h"
#include "ui/rigs/FigureRigs.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

// A board and a battle's worth of figures: every one advanced, posed and turned into quads
// once per frame, as the skeleton components do.
void BM_SkeletonFiguresFrame(benchmark::State& state)
{
    // The source tree's rigs.
    const std::string folder =
        (std::filesystem::path(NINECELL_SOURCE_ASSETS) / "skeletons").string();
    const auto asset = game::FigureRigs::Load(folder, "skeleton-prefab");
    if (!asset)
    {
        state.SkipWithError("rig missing");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<engine::SkeletonFigure>> figures;
    for (int i = 0; i < count; ++i)
    {
        auto figure = std::make_unique<engine::SkeletonFigure>();
        figure->SetSkeleton(*asset);
        figure->SetAnimation(0, "active_idle", true);
        figure->Advance(0.01f * static_cast<float>(i));
        figures.push_back(std::move(figure));
    }
    engine::DrawList list;
    const std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state)
    {
        list.Clear();
        for (auto& figure : figures)
        {
            figure->Advance(1.0f / 60.0f);
            figure->ForEachQuad(
                [&](const engine::PosedQuad& quad)
                {
                    list.AddQuad(
                        quad.sprite->GetTexture(),
                        {quad.corners[0], quad.corners[1], quad.corners[2], quad.corners[3]}, {},
                        quad.color);
                });
        }
        benchmark::DoNotOptimize(list.QuadCount());
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_SkeletonFiguresFrame)->Arg(10)->Arg(40);

} // namespace
