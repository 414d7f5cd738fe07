#include "core/EngineHost.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/render/Camera.h"
#include "ui/vfx/EffectRecipes.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace
{

constexpr double FRAME = 1.0 / 60.0;

// The simulation alone: every emitter of every effect, played and stepped to its end, as if the
// whole table went off at once.
void BM_EveryEffectSimulated(benchmark::State& state)
{
    std::vector<engine::ParticleSimulation> simulations;
    for (const game::EffectRecipe& recipe : game::EffectRecipes::All())
    {
        for (const game::EffectLayer& layer : recipe.layers)
        {
            simulations.emplace_back(layer.settings, 3);
        }
    }
    for (auto _ : state)
    {
        for (auto& simulation : simulations)
        {
            simulation.Play();
        }
        for (int frame = 0; frame < 120; ++frame)
        {
            for (auto& simulation : simulations)
            {
                simulation.Step(FRAME);
            }
        }
        benchmark::ClobberMemory();
    }
    state.counters["frames"] =
        benchmark::Counter(120.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_EveryEffectSimulated)->Unit(benchmark::kMillisecond);

// Whole frames of the engine with a number of fires burning, drawn: the effect's share of a
// frame, sprites and draw list included. The fires are replayed whenever they finish.
void BM_FramesWithFires(benchmark::State& state)
{
    engine::Engine engine;
    game::EngineHost::Install(&engine);
    engine.Scenes().CreateObject("camera").AddComponent<engine::Camera>();
    const auto* fire = game::EffectRecipes::Find("fire");
    std::vector<engine::SceneObject*> fires;
    for (int i = 0; i < state.range(0); ++i)
    {
        engine::SceneObject& object = engine.Scenes().CreateObject("fire");
        object.GetTransform().SetPosition({static_cast<float>(i * 120 - 600), 0.0f, 0.0f});
        game::EffectRecipes::Attach(object, *fire, i);
        fires.push_back(&object);
    }
    for (auto _ : state)
    {
        for (engine::SceneObject* object : fires)
        {
            if (!object->IsActiveSelf())
            {
                object->SetActive(true);
            }
        }
        engine.Step(FRAME);
    }
    game::EngineHost::Install(nullptr);
}
BENCHMARK(BM_FramesWithFires)->Arg(1)->Arg(9)->Unit(benchmark::kMicrosecond);

} // namespace
