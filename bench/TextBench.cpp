#include "bench/AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"

#include <benchmark/benchmark.h>
#include <string>

namespace
{

// Two descriptions of about 200 visible characters in the markup the game's texts expand to:
// icons, coloured and underlined keyword links, a card link.
const std::string DESCRIPTIONS[2] = {
    "After you attack, deal <sprite=0> 3 and apply 2 <sprite=1> <u color=#2BB52B><link=\"poison\">"
    "<color=#2BB52B>poison</color></link></u> to every enemy in the row. If an enemy is already "
    "<sprite=5> <u color=#E0542E><link=\"burn\"><color=#E0542E>burned</color></link></u>, gain "
    "2 <sprite=8> and shuffle a [<u><link=\"card:Tombstone\">Tombstone</link></u>] into the deck.",
    "Before the enemy attacks, gain <sprite=4> <u color=#6AA6D9><link=\"block\"><color=#6AA6D9>"
    "block</color></link></u> equal to your <sprite=2> missing health. When this tile is "
    "<u><link=\"exhaust\">exhausted</link></u>, every <sprite=14> <u><link=\"minion\">minion</link>"
    "</u> on the board gets +1 <sprite=0> until the end of the dungeon, and you draw one tile.",
};

// A rich label 700 units wide on a 1920 x 1080 canvas, drawn once so its fonts are loaded.
struct LabelScene
{
    engine::Engine engine;
    engine::RichTextLabel* label = nullptr;

    LabelScene()
    {
        engine.GetScreen().SetSize(1920, 1080);
        auto& canvas = engine.Scenes().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        label = &engine.Scenes()
                     .CreateObject("Description", canvas)
                     .AddComponent<engine::RichTextLabel>();
        label->SetFont("DejaVu Sans");
        label->SetFontSize(32.0f);
        label->GetRectTransform().SetSizeDelta({700, 400});
        label->SetText(DESCRIPTIONS[0]);
        engine.Step(1.0 / 60.0);
        // Both texts' glyphs are in the cache from here on.
        label->SetText(DESCRIPTIONS[1]);
        engine.Step(1.0 / 60.0);
    }
};

void ReportAllocations(benchmark::State& state, std::uint64_t before)
{
    state.counters["allocs/op"] = static_cast<double>(bench::AllocationCount() - before) /
                                  static_cast<double>(state.iterations());
}

// What a label costs each frame when nothing about it changed: the cache check alone.
void BM_LayoutUnchangedLabel(benchmark::State& state)
{
    LabelScene scene;
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(&scene.label->Layout());
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_LayoutUnchangedLabel);

// A label whose 200-character rich text changes every time: parsing, measuring, wrapping.
void BM_LayoutChanged200CharRichLabel(benchmark::State& state)
{
    LabelScene scene;
    int which = 0;
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state)
    {
        scene.label->SetText(DESCRIPTIONS[which]);
        which = 1 - which;
        benchmark::DoNotOptimize(&scene.label->Layout());
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_LayoutChanged200CharRichLabel);

// The draw submission of an unchanged label: its cached quads into the frame's list.
void BM_DrawUnchangedLabel(benchmark::State& state)
{
    LabelScene scene;
    engine::DrawList list;
    const engine::Rect rect = scene.label->GetRectTransform().GetRect();
    const engine::Affine toScreen;
    scene.label->Populate(list, rect, toScreen, 1.0f);
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state)
    {
        list.Clear();
        scene.label->Populate(list, rect, toScreen, 1.0f);
        benchmark::DoNotOptimize(list.QuadCount());
    }
    ReportAllocations(state, before);
    state.counters["quads"] = static_cast<double>(list.QuadCount());
}
BENCHMARK(BM_DrawUnchangedLabel);

} // namespace
