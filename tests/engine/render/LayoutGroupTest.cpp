#include "engine/render/LayoutGroup.h"

#include "tests/engine/ui/UiTestScene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using engine::ChildAlignment;
using engine::Rect;

// A 500 x 300 panel at the canvas's bottom-left corner, with children of given sizes.
class LayoutGroupTest : public uitest::UiScene
{
protected:
    template <class Group> Group& Panel(std::vector<engine::Vec2> sizes)
    {
        panel = &Box("panel", {0, 0, 500, 300});
        auto& group = panel->AddComponent<Group>();
        for (std::size_t i = 0; i < sizes.size(); ++i)
        {
            children.push_back(
                &Box("child " + std::to_string(i), {0, 0, sizes[i].x, sizes[i].y}, panel));
        }
        return group;
    }

    // Each child's rectangle in screen pixels (the panel sits at the origin).
    std::vector<Rect> Placed() const
    {
        std::vector<Rect> rects;
        for (const engine::SceneObject* child : children)
        {
            if (!child->IsActiveSelf())
            {
                continue;
            }
            const auto corners = child->GetComponent<engine::RectTransform>()->WorldCorners();
            rects.push_back(
                Rect::FromMinMax({corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}));
        }
        return rects;
    }

    engine::SceneObject* panel = nullptr;
    std::vector<engine::SceneObject*> children;
};

TEST_F(LayoutGroupTest, ARowGoesLeftToRightWithSpacingInsideThePadding)
{
    auto& row = Panel<engine::HorizontalLayoutGroup>({{100, 50}, {60, 80}, {40, 40}});
    row.SetPadding({10, 0, 20, 0});
    row.SetSpacing(5);
    Step();
    // Upper left: tops at 300 - 20.
    EXPECT_EQ(Placed(),
              (std::vector<Rect>{{10, 230, 100, 50}, {115, 200, 60, 80}, {180, 240, 40, 40}}));
}

TEST_F(LayoutGroupTest, AColumnGoesTopToBottom)
{
    auto& column = Panel<engine::VerticalLayoutGroup>({{100, 50}, {60, 80}});
    column.SetSpacing(10);
    column.SetPadding({0, 0, 5, 0});
    Step();
    EXPECT_EQ(Placed(), (std::vector<Rect>{{0, 245, 100, 50}, {0, 155, 60, 80}}));
}

TEST_F(LayoutGroupTest, AlignmentPlacesTheRowInTheSpareRoom)
{
    struct Case
    {
        std::string name;
        ChildAlignment alignment;
        Rect first;
    };
    const Case cases[] = {
        {"upper left", ChildAlignment::UpperLeft, {0, 250, 100, 50}},
        {"middle centre", ChildAlignment::MiddleCenter, {150, 125, 100, 50}},
        {"lower right", ChildAlignment::LowerRight, {300, 0, 100, 50}},
    };
    auto& row = Panel<engine::HorizontalLayoutGroup>({{100, 50}, {100, 50}});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        row.SetChildAlignment(c.alignment);
        Step();
        EXPECT_EQ(Placed().front(), c.first);
    }
}

TEST_F(LayoutGroupTest, InactiveChildrenLeaveNoGapAndChangesShowInTheNextFrame)
{
    auto& row = Panel<engine::HorizontalLayoutGroup>({{100, 50}, {60, 50}, {40, 50}});
    Step();
    children[1]->SetActive(false);
    row.SetSpacing(20);
    children[2]->GetComponent<engine::RectTransform>()->SetSizeDelta({30, 50});
    Step();
    EXPECT_EQ(Placed(), (std::vector<Rect>{{0, 250, 100, 50}, {120, 250, 30, 50}}));
}

TEST_F(LayoutGroupTest, ArrangeLaysOutAtOnce)
{
    auto& row = Panel<engine::HorizontalLayoutGroup>({{100, 50}, {100, 50}});
    Step();
    row.SetSpacing(50);
    row.Arrange();
    EXPECT_EQ(Placed()[1].x, 150.0f);
}

} // namespace
