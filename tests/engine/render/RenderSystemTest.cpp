#include "engine/render/RenderSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/RectMask.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/ui/UiTestScene.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

using engine::Color;
using engine::Rect;
using engine::Vec2;

// Colours that tell the quads apart.
Color Shade(int id)
{
    return {static_cast<float>(id) / 16.0f, 0.5f, 0.5f, 1.0f};
}

// The ids of the quads, in drawing order.
std::vector<int> Ids(const std::vector<Color>& colors)
{
    std::vector<int> ids;
    for (const Color& color : colors)
    {
        ids.push_back(static_cast<int>(color.r * 16.0f + 0.5f));
    }
    return ids;
}

// The screen-space canvas of UiScene plus a camera at (0, 0, -1000) whose orthographic size is
// half the screen's height, so that one world unit is one pixel and the world's origin is the
// screen's centre.
class RenderSystemTest : public uitest::UiScene
{
protected:
    void SetUp() override
    {
        UiScene::SetUp();
        texture = engine::Texture::Solid(100, 50, Color::White(), "white");
        sprite = engine::Sprite::FromTexture(*texture, "white");
        auto& cameraObject = engine.Scenes().CreateObject("camera");
        cameraObject.GetTransform().SetPosition({0, 0, -1000});
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(540);
    }

    engine::SpriteRenderer& SpriteAt(int id, engine::Vec3 position, int sortingOrder = 0)
    {
        auto& object = engine.Scenes().CreateObject("sprite " + std::to_string(id));
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(sprite.get());
        renderer.SetColor(Shade(id));
        renderer.SetSortingOrder(sortingOrder);
        return renderer;
    }

    const engine::DrawList& Frame() { return engine.GetRenderSystem().Frame(); }

    std::unique_ptr<engine::Texture> texture;
    std::unique_ptr<engine::Sprite> sprite;
    engine::Camera* camera = nullptr;
};

TEST_F(RenderSystemTest, InterfaceDrawsInTreeOrderWithTheLastSiblingOnTop)
{
    auto& a = Box("a", {0, 0, 10, 10}, nullptr, Shade(1));
    Box("a child", {0, 0, 5, 5}, &a, Shade(2));
    Box("b", {0, 0, 10, 10}, nullptr, Shade(3));
    Box("c", {0, 0, 10, 10}, nullptr, Shade(4));
    Step();
    EXPECT_EQ(Ids(DrawnColors()), (std::vector<int>{1, 2, 3, 4}));

    a.SetAsLastSibling();
    Step();
    EXPECT_EQ(Ids(DrawnColors()), (std::vector<int>{3, 4, 1, 2}));
}

TEST_F(RenderSystemTest, SpritesSortByOrderThenFarthestFirstThenTreeOrder)
{
    SpriteAt(1, {0, 0, 0});
    SpriteAt(2, {0, 0, -50});     // nearer: later
    SpriteAt(3, {0, 0, 100});     // farther: first
    SpriteAt(4, {0, 0, 100}, 30); // a higher order beats any depth
    SpriteAt(5, {0, 0, 0});       // same depth as 1: tree order
    Step();
    EXPECT_EQ(Ids(DrawnColors()), (std::vector<int>{3, 1, 5, 2, 4}));
}

TEST_F(RenderSystemTest, WorldCanvasesSortAmongSpritesAndScreenCanvasesGoOnTop)
{
    Box("overlay", {0, 0, 10, 10}, nullptr, Shade(9));
    SpriteAt(1, {0, 0, 0});
    SpriteAt(3, {0, 0, -50});
    auto& label = engine.Scenes().CreateObject("label");
    label.GetTransform().SetPosition({0, 0, -20});
    auto& worldCanvas = label.AddComponent<engine::Canvas>();
    worldCanvas.SetRenderMode(engine::RenderMode::WorldSpace);
    Box("label text", {0, 0, 10, 10}, &label, Shade(2));
    Step();
    EXPECT_EQ(Ids(DrawnColors()), (std::vector<int>{1, 2, 3, 9}));

    worldCanvas.SetSortingOrder(100);
    Step();
    EXPECT_EQ(Ids(DrawnColors()), (std::vector<int>{1, 3, 2, 9}));
}

TEST_F(RenderSystemTest, ASpriteIsPlacedByItsTransformAndPivot)
{
    auto& renderer = SpriteAt(1, {100, -20, 0});
    renderer.GetTransform().SetLocalScale({2, 1, 1});
    Step();
    const auto vertices = Frame().Vertices();
    ASSERT_EQ(vertices.size(), 4u);
    // 100 x 50 units, centred, twice as wide; one unit is one pixel.
    EXPECT_EQ(vertices[0].position, (Vec2{960 + 100 - 100, 540 - 20 - 25}));
    EXPECT_EQ(vertices[2].position, (Vec2{960 + 100 + 100, 540 - 20 + 25}));
    EXPECT_EQ(vertices[0].uv, (Vec2{0, 1}));
    EXPECT_EQ(vertices[2].uv, (Vec2{1, 0}));
}

TEST_F(RenderSystemTest, CanvasGroupAlphaMultipliesDownTheTree)
{
    auto& outer = Box("outer", {0, 0, 100, 100}, nullptr, Shade(1));
    outer.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    auto& inner = Box("inner", {0, 0, 50, 50}, &outer, Shade(2));
    auto& innerGroup = inner.AddComponent<engine::CanvasGroup>();
    innerGroup.SetAlpha(0.5f);
    auto& leaf = Box("leaf", {0, 0, 10, 10}, &inner, Shade(3).WithAlpha(0.8f));
    Box("beside", {0, 0, 10, 10}, nullptr, Shade(4));
    Step();
    std::vector<float> alphas;
    for (const Color& color : DrawnColors())
    {
        alphas.push_back(color.a);
    }
    EXPECT_EQ(alphas, (std::vector<float>{0.5f, 0.25f, 0.2f, 1.0f}));

    innerGroup.SetEnabled(false);
    leaf.GetComponent<engine::Image>()->SetColor(Shade(3));
    Step();
    EXPECT_EQ(DrawnColors()[2].a, 0.5f);

    // A fully transparent group draws nothing at all.
    outer.GetComponent<engine::CanvasGroup>()->SetAlpha(0.0f);
    Step();
    EXPECT_EQ(Ids(DrawnColors()), (std::vector<int>{4}));
}

TEST_F(RenderSystemTest, ThingsSwitchedOffAreNotDrawn)
{
    struct Case
    {
        std::string name;
        void (*switchOff)(engine::SceneObject& box);
    };
    const Case cases[] = {
        {"inactive object", [](engine::SceneObject& box) { box.SetActive(false); }},
        {"inactive parent", [](engine::SceneObject& box) { box.Parent()->SetActive(false); }},
        {"disabled image",
         [](engine::SceneObject& box) { box.GetComponent<engine::Image>()->SetEnabled(false); }},
        {"disabled canvas", [](engine::SceneObject& box)
         { box.Parent()->Parent()->GetComponent<engine::Canvas>()->SetEnabled(false); }},
        {"off any canvas", [](engine::SceneObject& box) { box.SetParent(nullptr); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto& holder = Box("holder", {0, 0, 10, 10}, nullptr, Shade(1));
        auto& box = Box("box", {0, 0, 10, 10}, &holder, Shade(2));
        Step();
        ASSERT_EQ(Ids(DrawnColors()), (std::vector<int>{1, 2}));
        c.switchOff(box);
        Step();
        std::vector<int> drawn = Ids(DrawnColors());
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 2), 0);
        canvas->SetEnabled(true);
        const engine::Handle<engine::SceneObject> stray(box);
        engine.Scenes().DestroyImmediate(holder);
        if (stray)
        {
            engine.Scenes().DestroyImmediate(*stray);
        }
    }
}

TEST_F(RenderSystemTest, MasksClipWhatIsBelowThem)
{
    auto& outer = Box("outer", {100, 100, 400, 300}, nullptr, Shade(1));
    outer.AddComponent<engine::RectMask>();
    auto& inner = Box("inner", {200, 0, 400, 100}, &outer, Shade(2));
    inner.AddComponent<engine::RectMask>();
    Box("deep", {0, 0, 1000, 1000}, &inner, Shade(3));
    Step();
    const engine::DrawList& list = Frame();
    std::vector<std::pair<bool, Rect>> clips;
    for (const engine::DrawBatch& batch : list.Batches())
    {
        clips.emplace_back(batch.isClipped, batch.isClipped ? batch.clip : Rect{});
    }
    ASSERT_EQ(clips.size(), 3u);
    // The mask's own image is its rectangle anyway; below it the masks overlap.
    EXPECT_FALSE(clips[0].first);
    EXPECT_EQ(clips[1], (std::pair{true, Rect{100, 100, 400, 300}}));
    EXPECT_EQ(clips[2], (std::pair{true, Rect{300, 100, 200, 100}}));
}

struct FillCase
{
    std::string name;
    engine::FillMethod method;
    engine::FillOrigin origin;
    float amount;
    Rect quad;
    engine::UvRect uv;
};

class ImageFillTest : public RenderSystemTest, public testing::WithParamInterface<FillCase>
{
};

TEST_P(ImageFillTest, ShowsTheFilledShareOfRectangleAndSprite)
{
    const FillCase& c = GetParam();
    auto& image = *Box("bar", {0, 0, 200, 100}).GetComponent<engine::Image>();
    image.SetSprite(sprite.get());
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillAmount(c.amount);
    Step();
    const auto vertices = Frame().Vertices();
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(Rect::FromMinMax(vertices[0].position, vertices[2].position), c.quad);
    EXPECT_EQ(
        (engine::UvRect{vertices[0].uv.x, vertices[2].uv.y, vertices[2].uv.x, vertices[0].uv.y}),
        c.uv);
}

using engine::FillMethod;
using engine::FillOrigin;
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillTest,
    testing::Values(
        FillCase{
            "Whole", FillMethod::None, FillOrigin::Start, 0.3f, {0, 0, 200, 100}, {0, 0, 1, 1}},
        FillCase{"FromTheLeft",
                 FillMethod::Horizontal,
                 FillOrigin::Start,
                 0.25f,
                 {0, 0, 50, 100},
                 {0, 0, 0.25f, 1}},
        FillCase{"FromTheRight",
                 FillMethod::Horizontal,
                 FillOrigin::End,
                 0.25f,
                 {150, 0, 50, 100},
                 {0.75f, 0, 1, 1}},
        FillCase{"FromTheBottom",
                 FillMethod::Vertical,
                 FillOrigin::Start,
                 0.5f,
                 {0, 0, 200, 50},
                 {0, 0.5f, 1, 1}},
        FillCase{"FromTheTop",
                 FillMethod::Vertical,
                 FillOrigin::End,
                 0.5f,
                 {0, 50, 200, 50},
                 {0, 0, 1, 0.5f}}),
    [](const testing::TestParamInfo<FillCase>& info) { return info.param.name; });

TEST_F(RenderSystemTest, AnEmptyFillDrawsNothing)
{
    auto& image = *Box("bar", {0, 0, 200, 100}).GetComponent<engine::Image>();
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0.0f);
    Step();
    EXPECT_TRUE(DrawnColors().empty());
}

TEST_F(RenderSystemTest, ACameraWithATargetDrawsIntoItsTextureFirst)
{
    SpriteAt(1, {0, 0, 0});
    auto target = engine::Texture::RenderTarget(200, 100, "zoom");
    auto& zoomObject = engine.Scenes().CreateObject("zoom camera");
    zoomObject.GetTransform().SetPosition({50, 0, -1000});
    auto& zoom = zoomObject.AddComponent<engine::Camera>();
    zoom.SetOrthographicSize(25);
    zoom.SetTargetTexture(target.get());
    zoom.SetBackgroundColor(Color::Black());
    // The glass that shows the picture, on the screen.
    auto zoomSprite = engine::Sprite::FromTexture(*target);
    Box("glass", {0, 0, 200, 100}, nullptr, Shade(7))
        .GetComponent<engine::Image>()
        ->SetSprite(zoomSprite.get());
    Step();

    const engine::DrawList& list = Frame();
    ASSERT_EQ(list.Passes().size(), 2u);
    const engine::DrawPass& offscreen = list.Passes()[0];
    EXPECT_FALSE(offscreen.isScreen);
    EXPECT_EQ(offscreen.target.Get(), target.get());
    EXPECT_TRUE(offscreen.clears);
    EXPECT_EQ(offscreen.clearColor, Color::Black());
    const auto inTexture = list.BatchesOf(offscreen);
    ASSERT_EQ(inTexture.size(), 1u);
    // Two pixels a unit, seen from x 50: the sprite's right half covers the texture's left half.
    const engine::DrawVertex& corner = list.Vertices()[inTexture[0].firstVertex];
    EXPECT_EQ(corner.position, (Vec2{100 - 200, 50 - 50}));

    const auto onScreen = list.BatchesOf(list.Passes()[1]);
    ASSERT_EQ(onScreen.size(), 2u);
    EXPECT_EQ(onScreen[1].texture.Get(), target.get());
}

TEST_F(RenderSystemTest, ATextureThatIsGoneStopsBeingDrawn)
{
    auto& renderer = SpriteAt(1, {0, 0, 0});
    auto& image = *Box("picture", {0, 0, 10, 10}, nullptr, Shade(2)).GetComponent<engine::Image>();
    image.SetSprite(sprite.get());
    Step();
    ASSERT_EQ(DrawnColors().size(), 2u);
    texture.reset();
    Step();
    EXPECT_TRUE(DrawnColors().empty());
    sprite.reset();
    Step();
    // Without a sprite an image is a plain rectangle of its colour; a renderer draws nothing.
    EXPECT_EQ(Ids(DrawnColors()), (std::vector<int>{2}));
    EXPECT_EQ(renderer.GetSprite(), nullptr);
}

} // namespace
