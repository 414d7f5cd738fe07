#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "tests/engine/PlatformTestHelpers.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

using engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 0.01f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct ConversionCase
{
    std::string name;
    int screenWidth;
    int screenHeight;
    float orthographicSize;
    Vec3 cameraPosition;
    Vec3 world;
    Vec3 screen;
};

class CameraConversionTest : public testing::TestWithParam<ConversionCase>
{
};

TEST_P(CameraConversionTest, MapsKnownPointsBothWays)
{
    const ConversionCase& c = GetParam();
    engine::Engine engine;
    engine.GetScreen().SetSize(c.screenWidth, c.screenHeight);
    auto& object = engine.Scenes().CreateObject("camera");
    object.GetTransform().SetPosition(c.cameraPosition);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(c.orthographicSize);

    ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);
    ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world, 0.05f);
}

// The game's camera sits at z -1000 with a half height of 1300 or 1400 world units.
INSTANTIATE_TEST_SUITE_P(Points, CameraConversionTest,
                         testing::Values(ConversionCase{"OriginIsTheScreenCentre",
                                                        1920,
                                                        1080,
                                                        1300,
                                                        {0, 0, -1000},
                                                        {0, 0, 0},
                                                        {960, 540, 1000}},
                                         ConversionCase{"HalfHeightIsTheTopEdge",
                                                        1920,
                                                        1080,
                                                        1300,
                                                        {0, 0, -1000},
                                                        {0, 1300, 0},
                                                        {960, 1080, 1000}},
                                         ConversionCase{"BottomLeftCorner",
                                                        1920,
                                                        1080,
                                                        1300,
                                                        {0, 0, -1000},
                                                        {-1300.0f * 1920 / 1080, -1300, 0},
                                                        {0, 0, 1000}},
                                         ConversionCase{"LargerSizeShrinksTheWorld",
                                                        1920,
                                                        1080,
                                                        1400,
                                                        {0, 0, -1000},
                                                        {700, -350, 0},
                                                        {960 + 270, 540 - 135, 1000}},
                                         ConversionCase{"MovedCameraSeesItsPositionAtTheCentre",
                                                        1280,
                                                        720,
                                                        1300,
                                                        {500, -300, -1000},
                                                        {500, -300, -990},
                                                        {640, 360, 10}},
                                         ConversionCase{"PortraitScreen",
                                                        1080,
                                                        2400,
                                                        1300,
                                                        {0, 0, -1000},
                                                        {1300, 650, -500},
                                                        {540 + 1200, 1200 + 600, 500}}),
                         [](const testing::TestParamInfo<ConversionCase>& info)
                         { return info.param.name; });

TEST(CameraTest, FollowsTheScreenSizeWithoutWaitingForAFrame)
{
    engine::Engine engine;
    auto& object = engine.Scenes().CreateObject("camera");
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(500);
    engine.GetScreen().SetSize(1000, 1000);
    ExpectNear(camera.WorldToScreenPoint({500, 0, 0}), {1000, 500, 0});
    engine.GetScreen().SetSize(2000, 500);
    ExpectNear(camera.WorldToScreenPoint({500, 0, 0}), {1000 + 250, 250, 0});
}

TEST(CameraTest, ATurnedCameraTurnsTheView)
{
    engine::Engine engine;
    engine.GetScreen().SetSize(1000, 1000);
    auto& object = engine.Scenes().CreateObject("camera");
    object.GetTransform().SetEulerAngles({0, 0, 90});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(500);
    // Turned a quarter anticlockwise, the camera looks with its up along the world's -x, so
    // a point on +x shows below the centre.
    ExpectNear(camera.WorldToScreenPoint({100, 0, 0}), {500, 400, 0});
}

TEST(CameraTest, DrawsInTheSizeOfItsTargetTexture)
{
    engine::Engine engine;
    engine.GetScreen().SetSize(1920, 1080);
    auto target = engine::Texture::RenderTarget(400, 200);
    auto& camera = engine.Scenes().CreateObject("zoom").AddComponent<engine::Camera>();
    camera.SetOrthographicSize(100);
    camera.SetTargetTexture(target.get());
    ExpectNear(camera.WorldToScreenPoint({100, 100, 0}), {300, 200, 0});

    enginetest::LogCapture log;
    auto pixels = engine::Texture::Solid(4, 4, engine::Color::White());
    camera.SetTargetTexture(pixels.get());
    EXPECT_EQ(camera.TargetTexture(), target.get());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(CameraTest, TheMainCameraIsTheLowestScreenCameraThatIsActive)
{
    engine::Engine engine;
    auto target = engine::Texture::RenderTarget(64, 64);
    auto& zoom = engine.Scenes().CreateObject("zoom").AddComponent<engine::Camera>();
    zoom.SetTargetTexture(target.get());
    zoom.SetDepth(-10);
    auto& front = engine.Scenes().CreateObject("front").AddComponent<engine::Camera>();
    front.SetDepth(5);
    auto& back = engine.Scenes().CreateObject("back").AddComponent<engine::Camera>();
    back.SetDepth(1);
    engine::RenderSystem& render = engine.GetRenderSystem();

    EXPECT_EQ(render.MainCamera(), &back);
    back.Object().SetActive(false);
    EXPECT_EQ(render.MainCamera(), &front);
    back.Object().SetActive(true);
    EXPECT_EQ(render.MainCamera(), &back);
    engine.Scenes().DestroyImmediate(back.Object());
    EXPECT_EQ(render.MainCamera(), &front);
}

} // namespace
