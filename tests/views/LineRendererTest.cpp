#include "engine/render/LineRenderer.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace
{

using engine::LineRenderer;
using engine::Vec2;
using engine::Vec3;

// A camera whose view maps one world unit to one pixel with the world origin at the centre of
// the 1920 x 1080 screen.
class LineRendererTest : public game::testing::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        engine::SceneObject& camera = GetEngine().Scenes().CreateObject("camera");
        camera.GetTransform().SetPosition({0.0f, 0.0f, -100.0f});
        camera.AddComponent<engine::Camera>();
    }

    LineRenderer& MakeLine(std::vector<Vec3> points, float width)
    {
        engine::SceneObject& object = GetEngine().Scenes().CreateObject("path");
        auto& line = object.AddComponent<LineRenderer>();
        line.SetPositions(points);
        line.SetStartWidth(width);
        line.SetEndWidth(width);
        return line;
    }

    const engine::DrawList& Frame() { return GetEngine().GetRenderSystem().Frame(); }

    // The corners of quad q in world units (the screen centre is the origin).
    std::vector<Vec2> Corners(std::size_t quad)
    {
        std::vector<Vec2> corners;
        for (std::size_t i = 0; i < 4; ++i)
        {
            const Vec2 p = Frame().Vertices()[quad * 4 + i].position;
            corners.push_back({p.x - 960.0f, p.y - 540.0f});
        }
        return corners;
    }
};

void ExpectSameCorners(std::vector<Vec2> actual, std::vector<Vec2> expected)
{
    auto order = [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
    for (auto* list : {&actual, &expected})
    {
        for (Vec2& p : *list)
        {
            p = {std::round(p.x * 100.0f) / 100.0f, std::round(p.y * 100.0f) / 100.0f};
        }
        std::sort(list->begin(), list->end(), order);
    }
    EXPECT_EQ(actual, expected);
}

TEST_F(LineRendererTest, DrawsEachStretchAsAQuadAsWideAsTheLine)
{
    MakeLine({{0, 0, 0}, {100, 0, 0}, {100, 50, 0}}, 10.0f);
    Step();
    ASSERT_EQ(Frame().QuadCount(), 2u);
    ExpectSameCorners(Corners(0), {{0, -5}, {100, -5}, {100, 5}, {0, 5}});
    ExpectSameCorners(Corners(1), {{95, 0}, {105, 0}, {105, 50}, {95, 50}});
}

TEST_F(LineRendererTest, WidthRunsFromStartToEndByDistanceTimesTheCurve)
{
    LineRenderer& line = MakeLine({{0, 0, 0}, {100, 0, 0}, {400, 0, 0}}, 0.0f);
    line.SetStartWidth(10.0f);
    line.SetEndWidth(50.0f);
    EXPECT_FLOAT_EQ(line.WidthAt(0.25f), 20.0f);
    line.SetWidthCurve({{0.0f, 0.5f}});
    EXPECT_FLOAT_EQ(line.WidthAt(0.25f), 10.0f) << "a constant curve scales the whole line";
    Step();
    ASSERT_EQ(Frame().QuadCount(), 2u);
    // The short stretch is centred an eighth of the way along, the long one five eighths.
    ExpectSameCorners(Corners(0), {{0, -3.75f}, {100, -3.75f}, {100, 3.75f}, {0, 3.75f}});
    ExpectSameCorners(Corners(1), {{100, -8.75f}, {400, -8.75f}, {400, 8.75f}, {100, 8.75f}});
}

TEST_F(LineRendererTest, LocalPointsFollowTheObjectWorldPointsDoNot)
{
    LineRenderer& local = MakeLine({{0, 0, 0}, {100, 0, 0}}, 2.0f);
    local.SetUseWorldSpace(false);
    local.Object().GetTransform().SetPosition({0.0f, 200.0f, 0.0f});
    LineRenderer& world = MakeLine({{0, 0, 0}, {100, 0, 0}}, 2.0f);
    world.Object().GetTransform().SetPosition({0.0f, -200.0f, 0.0f});
    Step();
    ASSERT_EQ(Frame().QuadCount(), 2u);
    std::vector<float> heights;
    for (std::size_t q = 0; q < 2; ++q)
    {
        heights.push_back(std::round(Corners(q)[0].y));
    }
    std::sort(heights.begin(), heights.end());
    EXPECT_EQ(heights, (std::vector<float>{-1.0f, 199.0f}));
}

TEST_F(LineRendererTest, HidesWithItsObjectAndDropsStretchesItNoLongerHas)
{
    LineRenderer& line = MakeLine({{0, 0, 0}, {50, 0, 0}, {50, 0, 0}, {90, 0, 0}}, 4.0f);
    Step();
    EXPECT_EQ(line.SegmentCount(), 2u) << "a stretch of no length is skipped";
    EXPECT_EQ(Frame().QuadCount(), 2u);

    line.SetPositionCount(2);
    Step();
    EXPECT_EQ(Frame().QuadCount(), 1u);

    line.Object().SetActive(false);
    Step();
    EXPECT_EQ(Frame().QuadCount(), 0u);
    line.Object().SetActive(true);
    Step();
    EXPECT_EQ(Frame().QuadCount(), 1u);

    GetEngine().Scenes().Destroy(line.Object());
    Step();
    Step();
    EXPECT_EQ(Frame().QuadCount(), 0u);
    EXPECT_EQ(GetEngine().Scenes().Find("Line"), nullptr);
}

TEST_F(LineRendererTest, PointsOutOfRangeAreRefused)
{
    LineRenderer& line = MakeLine({{0, 0, 0}}, 1.0f);
    EXPECT_THROW(line.SetPosition(1, {}), std::out_of_range);
    EXPECT_THROW(line.GetPosition(3), std::out_of_range);
}

} // namespace
