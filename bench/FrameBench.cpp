#include "bench/AllocationCounter.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/LayoutGroup.h"
#include "engine/render/RectMask.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Moves its object a little every frame, as idle animations do.
class Bob final : public engine::Component
{
public:
    explicit Bob(float phase) : _phase(phase) {}

protected:
    void OnUpdate() override
    {
        const double t = GetTime().GameTime() + _phase;
        engine::Vec3 position = GetTransform().LocalPosition();
        position.y = static_cast<float>(std::sin(t) * 20.0);
        GetTransform().SetLocalPosition(position);
    }

private:
    float _phase;
};

// The art a scene draws from: one atlas with a few regions, as a pack's sprites are.
struct Art
{
    std::unique_ptr<engine::Texture> atlas =
        engine::Texture::Solid(512, 512, engine::Color::White());
    std::vector<std::unique_ptr<engine::Sprite>> sprites;

    Art()
    {
        for (int i = 0; i < 4; ++i)
        {
            sprites.push_back(engine::Sprite::Create(*atlas, {i * 128, 0, 128, 180}));
        }
    }
};

void ReportFrame(benchmark::State& state, engine::Engine& engine)
{
    // A few frames first, so the reused storage has grown to its steady size.
    for (int i = 0; i < 3; ++i)
    {
        engine.Step(1.0 / 60.0);
    }
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state)
    {
        engine.Step(1.0 / 60.0);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / frames;
    state.counters["quads"] = static_cast<double>(engine.GetRenderSystem().Frame().QuadCount());
}

// 100 cards of three sprites each (frame, picture, badge) on a board, every card bobbing:
// the update, the walk with its world matrices, the depth sort and the draw list.
void BM_FrameOf300Sprites(benchmark::State& state)
{
    engine::Engine engine;
    engine.GetScreen().SetSize(1920, 1080);
    Art art;
    auto& cameraObject = engine.Scenes().CreateObject("Main Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -1000});
    cameraObject.AddComponent<engine::Camera>().SetOrthographicSize(1300);
    auto& board = engine.Scenes().CreateObject("board");
    for (int card = 0; card < 100; ++card)
    {
        auto& root = engine.Scenes().CreateObject("card " + std::to_string(card), board);
        root.GetTransform().SetPosition({(card % 10) * 400.0f - 1800, (card / 10) * 260.0f - 1200,
                                         -static_cast<float>(card % 7)});
        root.AddComponent<Bob>(static_cast<float>(card));
        for (int layer = 0; layer < 3; ++layer)
        {
            auto& part = engine.Scenes().CreateObject("part", root);
            part.GetTransform().SetLocalPosition({0, 0, -static_cast<float>(layer)});
            auto& renderer = part.AddComponent<engine::SpriteRenderer>();
            renderer.SetSprite(art.sprites[(card + layer) % art.sprites.size()].get());
            renderer.SetSortingOrder(layer == 2 ? 30 : 0);
        }
    }
    ReportFrame(state, engine);
}
BENCHMARK(BM_FrameOf300Sprites);

// 300 images on a screen-space canvas: 30 rows in a column, each a row of ten, under canvas
// groups and a mask: the layout pass with its groups, alphas and clips, and the draw list.
void BM_FrameOf300Images(benchmark::State& state)
{
    engine::Engine engine;
    engine.GetScreen().SetSize(1920, 1080);
    Art art;
    auto& canvasObject = engine.Scenes().CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto& viewport = engine.Scenes().CreateObject("viewport", canvasObject);
    auto& viewportRect = viewport.AddComponent<engine::RectTransform>();
    viewportRect.SetSizeDelta({1800, 1000});
    viewport.AddComponent<engine::RectMask>();
    auto& column = engine.Scenes().CreateObject("column", viewport);
    column.AddComponent<engine::RectTransform>().SetSizeDelta({1800, 30 * 70});
    column.AddComponent<engine::VerticalLayoutGroup>().SetSpacing(10);
    for (int row = 0; row < 30; ++row)
    {
        auto& line = engine.Scenes().CreateObject("row", column);
        line.AddComponent<engine::RectTransform>().SetSizeDelta({1800, 60});
        line.AddComponent<engine::HorizontalLayoutGroup>().SetSpacing(8);
        line.AddComponent<engine::CanvasGroup>().SetAlpha(0.9f);
        for (int i = 0; i < 10; ++i)
        {
            auto& image = engine.Scenes().CreateObject("cell", line).AddComponent<engine::Image>();
            image.SetSprite(art.sprites[(row + i) % art.sprites.size()].get());
            image.GetRectTransform().SetSizeDelta({160, 60});
        }
    }
    ReportFrame(state, engine);
}
BENCHMARK(BM_FrameOf300Images);

// A battle's frame: 100 cards of three sprites bobbing, 60 labels on the screen canvas (their
// text unchanged, as most numbers are most frames) and 40 looping tweens on cards: the update,
// the tween step, the layout of canvas and text, and the draw list.
void BM_FrameOfSpritesLabelsAndTweens(benchmark::State& state)
{
    engine::Engine engine;
    engine.GetScreen().SetSize(1920, 1080);
    Art art;
    auto& cameraObject = engine.Scenes().CreateObject("Main Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -1000});
    cameraObject.AddComponent<engine::Camera>().SetOrthographicSize(1300);
    auto& board = engine.Scenes().CreateObject("board");
    std::vector<engine::SceneObject*> cards;
    for (int card = 0; card < 100; ++card)
    {
        auto& root = engine.Scenes().CreateObject("card " + std::to_string(card), board);
        root.GetTransform().SetPosition({(card % 10) * 400.0f - 1800, (card / 10) * 260.0f - 1200,
                                         -static_cast<float>(card % 7)});
        root.AddComponent<Bob>(static_cast<float>(card));
        for (int layer = 0; layer < 3; ++layer)
        {
            auto& part = engine.Scenes().CreateObject("part", root);
            part.GetTransform().SetLocalPosition({0, 0, -static_cast<float>(layer)});
            auto& renderer = part.AddComponent<engine::SpriteRenderer>();
            renderer.SetSprite(art.sprites[(card + layer) % art.sprites.size()].get());
        }
        cards.push_back(&root);
    }
    for (int i = 0; i < 40; ++i)
    {
        engine::ScaleTo(engine.GetTweens(), *cards[i * 2], 1.2f, 0.5 + i * 0.01)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    auto& canvasObject = engine.Scenes().CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    for (int i = 0; i < 60; ++i)
    {
        auto& labelObject = engine.Scenes().CreateObject("label", canvasObject);
        auto& label = labelObject.AddComponent<engine::TextLabel>();
        label.GetRectTransform().SetSizeDelta({200, 60});
        label.GetRectTransform().SetAnchoredPosition(
            {(i % 10) * 180.0f - 900, (i / 10) * 80.0f - 240});
        label.SetFont("DejaVu Sans");
        label.SetFontSize(32);
        label.SetText(std::to_string(i * 7) + " gold");
    }
    ReportFrame(state, engine);
    state.counters["tweens"] = static_cast<double>(engine.GetTweens().ActiveCount());
}
BENCHMARK(BM_FrameOfSpritesLabelsAndTweens);

} // namespace
