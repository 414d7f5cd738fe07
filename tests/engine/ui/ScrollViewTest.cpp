#include "engine/ui/ScrollView.h"

#include "engine/render/RectMask.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using engine::Vec2;

// A 400 x 300 viewport at (100, 100) over a 400 x 1200 column of content whose top starts at
// the viewport's top.
class ScrollViewTest : public uitest::UiScene
{
protected:
    void SetUp() override
    {
        UiScene::SetUp();
        auto& viewport = Box("deck box", {100, 100, 400, 300});
        viewport.AddComponent<engine::RectMask>();
        content =
            Box("content", {0, -900, 400, 1200}, &viewport).GetComponent<engine::RectTransform>();
        scroll = &viewport.AddComponent<engine::ScrollView>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->OnValueChanged().Subscribe([this](Vec2 position) { heard.push_back(position.y); });
    }

    void Drag(Vec2 from, Vec2 to)
    {
        Press(from);
        MouseTo({(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f});
        MouseTo(to);
        Release();
    }

    engine::RectTransform* content = nullptr;
    engine::ScrollView* scroll = nullptr;
    std::vector<float> heard;
};

TEST_F(ScrollViewTest, TheNormalisedPositionRunsFromTheBottomToTheTop)
{
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    struct Case
    {
        float position;
        float contentBottom;
    };
    for (const Case& c :
         {Case{0.0f, 0.0f}, Case{0.5f, -450.0f}, Case{1.0f, -900.0f}, Case{-3.0f, 0.0f}})
    {
        SCOPED_TRACE(c.position);
        scroll->SetVerticalNormalizedPosition(c.position);
        EXPECT_FLOAT_EQ(content->AnchoredPosition().y, c.contentBottom);
    }
    EXPECT_EQ(heard, (std::vector<float>{0.0f, 0.5f, 1.0f, 0.0f}));
}

TEST_F(ScrollViewTest, DraggingMovesTheContentButNotPastItsEnds)
{
    Drag({300, 200}, {320, 290});
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 810.0f / 900.0f, 1e-4f);
    // Sideways is off: only the vertical part of the drag counted.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0.0f);

    Drag({300, 300}, {300, 120});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -900.0f);
    ASSERT_FALSE(heard.empty());
    EXPECT_FLOAT_EQ(heard.back(), 1.0f);
}

TEST_F(ScrollViewTest, ContentThatFitsStaysAtTheTop)
{
    content->SetSizeDelta({400, 200});
    content->SetAnchoredPosition({0, 0});
    Drag({300, 150}, {300, 250});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 100.0f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 100.0f);
}

TEST_F(ScrollViewTest, TheWheelOverTheViewScrollsItANotchAtATimeButNotPastItsEnds)
{
    // A card inside the content, which takes clicks, passes the wheel on to the view.
    std::vector<std::string> cardHeard;
    auto& card = Box("card", {50, 800, 100, 100}, &content->Object());
    card.AddComponent<uitest::EventRecorder>(cardHeard);
    const auto wheel = [this](Vec2 at, float notches)
    {
        Pointer().MoveMouse(at);
        Pointer().ScrollMouse({0.0f, notches});
        Step();
    };
    // Down two notches of a fifth of the view's 300 each: 120 more of the content from below.
    wheel({300, 200}, -2.0f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -780.0f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 120.0f / 900.0f, 1e-4f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0.0f) << "sideways is off";
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back(), 1.0f - 120.0f / 900.0f, 1e-4f);
    wheel({160, 180}, -1.0f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -720.0f) << "over the card";
    // Far down and back up: the ends hold.
    wheel({300, 200}, -40.0f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f);
    wheel({300, 200}, 40.0f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -900.0f);
    // A set step, and a wheel outside the view, which leaves it.
    scroll->SetScrollStep(25.0f);
    wheel({300, 200}, -1.0f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -875.0f);
    wheel({700, 200}, -3.0f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -875.0f);
    // The wheel is one frame's: the next frame scrolls nothing more.
    Step();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -875.0f);
}

} // namespace
