#include "engine/render/RectTransform.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

using engine::Rect;
using engine::Vec2;

// A 400 x 200 parent rectangle centred on the origin, outside any canvas.
class RectTransformTest : public testing::Test
{
protected:
    void SetUp() override
    {
        parentObject = &engine.Scenes().CreateObject("parent");
        parent = &parentObject->AddComponent<engine::RectTransform>();
        parent->SetSizeDelta({400, 200});
        parent->SetAnchoredPosition({0, 0});
    }

    engine::RectTransform& Child()
    {
        return engine.Scenes()
            .CreateObject("child", *parentObject)
            .AddComponent<engine::RectTransform>();
    }

    // The child's corners in the parent's space, as a rectangle.
    static Rect Placed(const engine::RectTransform& child)
    {
        const auto corners = child.WorldCorners();
        return Rect::FromMinMax({corners[0].x, corners[0].y}, {corners[2].x, corners[2].y});
    }

    engine::Engine engine;
    engine::SceneObject* parentObject = nullptr;
    engine::RectTransform* parent = nullptr;
};

struct PlacementCase
{
    std::string name;
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    Vec2 anchoredPosition;
    Vec2 sizeDelta;
    Rect expected;
};

class RectPlacementTest : public RectTransformTest,
                          public testing::WithParamInterface<PlacementCase>
{
};

TEST_P(RectPlacementTest, PlacesTheRectangleAgainstItsParent)
{
    const PlacementCase& c = GetParam();
    engine::RectTransform& child = Child();
    child.SetAnchors(c.anchorMin, c.anchorMax);
    child.SetPivot(c.pivot);
    child.SetSizeDelta(c.sizeDelta);
    child.SetAnchoredPosition(c.anchoredPosition);
    EXPECT_EQ(Placed(child), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, RectPlacementTest,
    testing::Values(
        PlacementCase{"CentredPoint",
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {0, 0},
                      {100, 50},
                      {-50, -25, 100, 50}},
        PlacementCase{
            "PinnedTopLeft", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {-190, 30, 100, 50}},
        PlacementCase{"PivotMovesTheRectangleNotTheAnchor",
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {1, 0},
                      {0, 0},
                      {100, 50},
                      {-100, 0, 100, 50}},
        PlacementCase{"StretchedWithInsets",
                      {0, 0},
                      {1, 1},
                      {0.5f, 0.5f},
                      {0, 0},
                      {-40, -20},
                      {-180, -90, 360, 180}},
        PlacementCase{"StretchedAlongTheBottom",
                      {0, 0},
                      {1, 0},
                      {0.5f, 0},
                      {0, 5},
                      {-40, 30},
                      {-180, -95, 360, 30}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

TEST_F(RectTransformTest, OffsetsSetTheCornersRelativeToTheAnchors)
{
    engine::RectTransform& child = Child();
    child.SetAnchors({0, 0}, {1, 1});
    child.SetOffsetMin({20, 10});
    child.SetOffsetMax({-30, -40});
    EXPECT_EQ(Placed(child), (Rect{-180, -90, 350, 150}));
    EXPECT_EQ(child.OffsetMin(), (Vec2{20, 10}));
    EXPECT_EQ(child.OffsetMax(), (Vec2{-30, -40}));
    EXPECT_EQ(child.SizeDelta(), (Vec2{-50, -50}));
}

TEST_F(RectTransformTest, AStretchedChildFollowsItsParentsSize)
{
    engine::RectTransform& child = Child();
    child.SetAnchors({0, 0}, {1, 1});
    child.SetSizeDelta({-20, -20});
    child.SetAnchoredPosition({0, 0});

    parent->SetSizeDelta({600, 100});
    // The render system lays out once a frame; Place does it at once.
    EXPECT_EQ(child.GetRect(), (Rect{-290, -40, 580, 80}));
    engine.GetRenderSystem().UpdateLayout();
    EXPECT_EQ(Placed(child), (Rect{-290, -40, 580, 80}));
}

TEST_F(RectTransformTest, AMoveOfTheTransformBecomesTheAnchoredPosition)
{
    engine::RectTransform& child = Child();
    child.SetAnchors({0, 1}, {0, 1});
    child.SetAnchoredPosition({50, -50});
    // As a tween of the position would.
    child.GetTransform().MoveLocalBy({25, -5, 0});
    EXPECT_EQ(child.AnchoredPosition(), (Vec2{75, -55}));

    // The next layout keeps the moved place, now relative to the anchor.
    parent->SetSizeDelta({800, 200});
    engine.GetRenderSystem().UpdateLayout();
    EXPECT_EQ(child.GetTransform().LocalPosition(), (engine::Vec3{-400 + 75, 100 - 55, 0}));
}

TEST_F(RectTransformTest, KeepsItsWorldPlaceWhenMovedToAnotherParent)
{
    engine::RectTransform& child = Child();
    child.SetSizeDelta({40, 40});
    child.SetAnchoredPosition({100, 50});
    auto& other = engine.Scenes().CreateObject("other").AddComponent<engine::RectTransform>();
    other.SetSizeDelta({1000, 1000});
    other.SetAnchoredPosition({-300, 0});
    const Rect before = Placed(child);

    child.Object().SetParent(&other.Object(), true);
    engine.GetRenderSystem().UpdateLayout();
    EXPECT_EQ(Placed(child), before);
    EXPECT_EQ(child.AnchoredPosition(), (Vec2{400, 50}));
}

TEST_F(RectTransformTest, SetSizeHonoursStretchedAnchors)
{
    engine::RectTransform& child = Child();
    child.SetAnchors({0, 0}, {1, 0});
    child.SetSize({150, 60});
    EXPECT_EQ(child.GetRect().Size(), (Vec2{150, 60}));
    EXPECT_EQ(child.SizeDelta(), (Vec2{150 - 400, 60}));
}

} // namespace
