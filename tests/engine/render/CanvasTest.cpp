#include "engine/render/Canvas.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/render/RectTransform.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

struct ScalingCase
{
    std::string name;
    int screenWidth;
    int screenHeight;
    float referenceHeight;
    float expectedScale;
    // The top-right corner of a 200 x 100 panel pinned 100 in and 50 down from the top-right.
    engine::Vec2 expectedCorner;
};

class CanvasScalingTest : public testing::TestWithParam<ScalingCase>
{
};

TEST_P(CanvasScalingTest, FitsTheReferenceHeightToTheScreen)
{
    const ScalingCase& c = GetParam();
    engine::Engine engine;
    engine.GetScreen().SetSize(c.screenWidth, c.screenHeight);
    auto& canvasObject = engine.Scenes().CreateObject("canvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetReferenceResolution({1920, c.referenceHeight});
    auto& panel =
        engine.Scenes().CreateObject("panel", canvasObject).AddComponent<engine::RectTransform>();
    panel.SetAnchors({1, 1}, {1, 1});
    panel.SetPivot({1, 1});
    panel.SetSizeDelta({200, 100});
    panel.SetAnchoredPosition({-100, -50});
    engine.Step(1.0 / 60.0);

    EXPECT_NEAR(canvas.ScaleFactor(), c.expectedScale, 1e-4f);
    const engine::Rect canvasRect = canvas.GetRectTransform().GetRect();
    EXPECT_NEAR(canvasRect.width * c.expectedScale, static_cast<float>(c.screenWidth), 0.01f);
    EXPECT_NEAR(canvasRect.height, c.referenceHeight, 0.01f);
    const auto corners = panel.WorldCorners();
    EXPECT_NEAR(corners[2].x, c.expectedCorner.x, 0.05f);
    EXPECT_NEAR(corners[2].y, c.expectedCorner.y, 0.05f);
    EXPECT_NEAR(corners[0].x, c.expectedCorner.x - 200 * c.expectedScale, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScalingTest,
    testing::Values(ScalingCase{"ReferenceSize", 1920, 1080, 1080, 1.0f, {1820, 1030}},
                    ScalingCase{"HalfSize", 960, 540, 1080, 0.5f, {910, 515}},
                    ScalingCase{"SquarerScreen",
                                1280,
                                1024,
                                1080,
                                1024.0f / 1080,
                                {1280 - 100 * 1024.0f / 1080, 1024 - 50 * 1024.0f / 1080}},
                    ScalingCase{"TallReference", 1080, 2400, 1200, 2.0f, {880, 2300}}),
    [](const testing::TestParamInfo<ScalingCase>& info) { return info.param.name; });

TEST(CanvasTest, FollowsAResizeAtTheNextFrame)
{
    engine::Engine engine;
    engine.GetScreen().SetSize(1920, 1080);
    auto& canvasObject = engine.Scenes().CreateObject("canvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto& centre =
        engine.Scenes().CreateObject("centre", canvasObject).AddComponent<engine::RectTransform>();
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(centre.GetTransform().Position(), (engine::Vec3{960, 540, 0}));

    engine.GetScreen().SetSize(800, 600);
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(centre.GetTransform().Position(), (engine::Vec3{400, 300, 0}));
}

TEST(CanvasTest, AWorldSpaceCanvasKeepsItsOwnSizeAndPlace)
{
    engine::Engine engine;
    auto& canvasObject = engine.Scenes().CreateObject("label");
    canvasObject.GetTransform().SetPosition({100, 200, -50});
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    canvas.GetRectTransform().SetSizeDelta({300, 80});
    engine.Step(1.0 / 60.0);

    EXPECT_EQ(canvas.ScaleFactor(), 1.0f);
    EXPECT_EQ(canvasObject.GetTransform().Position(), (engine::Vec3{100, 200, -50}));
    EXPECT_EQ(canvas.GetRectTransform().GetRect(), (engine::Rect{-150, -40, 300, 80}));
}

} // namespace
