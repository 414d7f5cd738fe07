#include "ui/common/KeywordHelper.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "engine/tween/Tweens.h"
#include "narration/tutorial/TutorialMessageView.h"
#include "tests/uicommon/KeywordTestScene.h"
#include "text/Colorizer.h"
#include "text/strings/Keywords.h"
#include "ui/common/KeywordHelperLook.h"
#include "ui/common/KeywordHelperRow.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game
{
namespace
{

using Keywords = StringResource::Keywords;
using uicommontest::ShownRows;

class KeywordHelperTest : public uicommontest::KeywordScene
{
protected:
    float PanelX() { return Panel().GetComponent<engine::RectTransform>()->AnchoredPosition().x; }
    engine::SceneObject& Panel() { return KeywordHelper::Instance().Object(); }

    engine::SceneObject& Screen(const char* name)
    {
        return GetEngine().Scenes().CreateObject(name, *canvasObject);
    }
};

TEST_F(KeywordHelperTest, ATextFillsOneRowPerDistinctLinkAndHidesTheRest)
{
    engine::RichTextLabel& text = Label(
        StringResource::Colorizer::Colorize("#poison the foe, #burn it, then #poisonverb it", true),
        {100, 100, 1200, 300});
    engine::SceneObject& tooltip = Screen("Tooltip");

    KeywordHelper& panel = KeywordHelper::Show(text, &tooltip, false);
    const std::vector<KeywordInfo> expected = {{"POISON", Keywords::POISON_DESCRIPTION},
                                               {"BURN", Keywords::BURN_DESCRIPTION}};
    EXPECT_EQ(ShownRows(panel), expected);
    EXPECT_TRUE(panel.IsShown());
    EXPECT_EQ(panel.Creator(), &tooltip);
    // On the interface canvas, drawn over everything else there.
    EXPECT_EQ(panel.Object().Parent(), canvasObject);
    EXPECT_EQ(panel.Object().SiblingIndex(), canvasObject->ChildCount() - 1);

    // A later text with other links replaces the rows.
    engine::RichTextLabel& other =
        Label(StringResource::Colorizer::Colorize("#Blitz", true), {100, 500, 1200, 100});
    KeywordHelper::Show(other, &tooltip, false);
    EXPECT_EQ(ShownRows(panel), (std::vector<KeywordInfo>{{"BLITZ", Keywords::QUICK_DESCRIPTION}}));
}

TEST_F(KeywordHelperTest, NothingOpensForATextWithoutLinksOrAnEmptyList)
{
    engine::SceneObject& screen = Screen("Screen");
    engine::RichTextLabel& plain = Label("Just words, #Tap to go on", {100, 100, 800, 100});
    EXPECT_FALSE(KeywordHelper::Show(plain, &screen, true).IsShown());
    EXPECT_FALSE(KeywordHelper::Show(std::vector<KeywordInfo>{}, &screen).IsShown());
    EXPECT_EQ(KeywordHelper::Instance().Creator(), nullptr);
}

TEST_F(KeywordHelperTest, PairsBeyondTheRowsAreLeftOut)
{
    std::vector<KeywordInfo> pairs;
    for (int i = 0; i < KeywordHelperLook::ROW_COUNT + 2; ++i)
    {
        pairs.push_back({"Title " + std::to_string(i), "Description " + std::to_string(i)});
    }
    KeywordHelper& panel = KeywordHelper::Show(pairs, &Screen("Screen"));
    const std::vector<KeywordInfo> shown = ShownRows(panel);
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(KeywordHelperLook::ROW_COUNT));
    EXPECT_EQ(shown.back().title, "Title " + std::to_string(KeywordHelperLook::ROW_COUNT - 1));
}

TEST_F(KeywordHelperTest, SlidesInFromTheEdgeAndOutAgainThenSwitchesOff)
{
    engine::SceneObject& screen = Screen("Screen");
    KeywordHelper::Show(std::vector<KeywordInfo>{{"A", "a"}}, &screen);
    EXPECT_FLOAT_EQ(PanelX(), KeywordHelper::HIDDEN_X);
    Frames(3);
    const float moving = PanelX();
    EXPECT_GT(moving, KeywordHelper::SHOWN_X);
    EXPECT_LT(moving, KeywordHelper::HIDDEN_X);
    Settle();
    EXPECT_FLOAT_EQ(PanelX(), KeywordHelper::SHOWN_X);

    KeywordHelper::Dismiss(&screen, false);
    EXPECT_FALSE(KeywordHelper::Instance().IsShown()) << "on its way out";
    EXPECT_TRUE(Panel().IsActiveSelf()) << "still visible while it slides";
    Settle();
    EXPECT_FLOAT_EQ(PanelX(), KeywordHelper::HIDDEN_X);
    EXPECT_FALSE(Panel().IsActiveSelf());
}

struct DismissCase
{
    const char* name;
    bool byCreator;
    bool hard;
    bool staysShown;
};

class KeywordHelperDismissTest : public KeywordHelperTest,
                                 public ::testing::WithParamInterface<DismissCase>
{
};

TEST_P(KeywordHelperDismissTest, OnlyTheLastCreatorOrAHardDismissalHidesThePanel)
{
    const DismissCase& c = GetParam();
    engine::SceneObject& first = Screen("First");
    engine::SceneObject& last = Screen("Last");
    KeywordHelper::Show(std::vector<KeywordInfo>{{"A", "a"}}, &first);
    KeywordHelper::Show(std::vector<KeywordInfo>{{"B", "b"}}, &last);
    Settle();
    KeywordHelper::Dismiss(c.byCreator ? &last : &first, c.hard);
    Settle();
    EXPECT_EQ(Panel().IsActiveSelf(), c.staysShown);
    EXPECT_EQ(KeywordHelper::Instance().IsShown(), c.staysShown);
}

INSTANTIATE_TEST_SUITE_P(Creators, KeywordHelperDismissTest,
                         ::testing::Values(DismissCase{"CreatorGently", true, false, false},
                                           DismissCase{"OtherGently", false, false, true},
                                           DismissCase{"OtherHard", false, true, false},
                                           DismissCase{"CreatorHard", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeywordHelperTest, OpeningDuringASlideOutCancelsItAndEndsShown)
{
    engine::SceneObject& screen = Screen("Screen");
    KeywordHelper::Show(std::vector<KeywordInfo>{{"A", "a"}}, &screen);
    Settle();
    KeywordHelper::Dismiss(&screen, false);
    Frames(4);
    KeywordHelper::Show(&screen);
    Settle();
    EXPECT_TRUE(Panel().IsActiveSelf());
    EXPECT_TRUE(KeywordHelper::Instance().IsShown());
    EXPECT_FLOAT_EQ(PanelX(), KeywordHelper::SHOWN_X);
    EXPECT_EQ(ShownRows(KeywordHelper::Instance()), (std::vector<KeywordInfo>{{"A", "a"}}))
        << "opening without rows keeps the rows it had";
}

TEST_F(KeywordHelperTest, RowsGrowWithTheirTextAndNeverOverlap)
{
    const std::string longText =
        "A description long enough to take several lines at the width of the panel, so that "
        "the row under it has to make room for every one of them and the panel grows to match";
    KeywordHelper& panel = KeywordHelper::Show(
        std::vector<KeywordInfo>{{"SHORT", "One line"}, {"LONG", longText}, {"LAST", "x"}},
        &Screen("Screen"));
    Settle();
    const std::vector<KeywordHelperRow*> rows = panel.Rows();
    EXPECT_GT(rows[1]->Height(), rows[0]->Height() * 1.5f);
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        engine::RichTextLabel& description = *rows[static_cast<std::size_t>(i)]->Description();
        // The explanation's lines fit in its rectangle.
        EXPECT_GE(description.GetRectTransform().GetRect().height + 0.5f,
                  description.Layout().Size().y);
    }
    // Each row starts below where the one above it ends, and all of them are inside the panel.
    const auto panelCorners = panel.Object().GetComponent<engine::RectTransform>()->WorldCorners();
    float previousBottom = panelCorners[2].y;
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        const auto corners = rows[static_cast<std::size_t>(i)]
                                 ->Object()
                                 .GetComponent<engine::RectTransform>()
                                 ->WorldCorners();
        EXPECT_LE(corners[2].y, previousBottom + 0.01f);
        previousBottom = corners[0].y;
    }
    EXPECT_GE(previousBottom, panelCorners[0].y - 0.01f);
}

TEST_F(KeywordHelperTest, APanelDestroyedWithItsSceneIsMadeAgain)
{
    KeywordHelper& first = KeywordHelper::Instance();
    EXPECT_EQ(&KeywordHelper::Instance(), &first);
    GetEngine().Scenes().DestroyImmediate(first.Object());
    EXPECT_EQ(KeywordHelper::Existing(), nullptr);
    KeywordHelper::Dismiss(nullptr, true);
    EXPECT_EQ(KeywordHelper::Existing(), nullptr) << "dismissing makes no panel";
    KeywordHelper& again = KeywordHelper::Show(std::vector<KeywordInfo>{{"A", "a"}}, nullptr);
    EXPECT_TRUE(again.IsShown());
    EXPECT_EQ(ShownRows(again).size(), 1u);
}

// A tutorial's message at any of its heights keeps its words in sight: the panel of keyword
// tips opens above or below it, clear of it, and whole on the screen, in from the right edge.
TEST_F(KeywordHelperTest, TheTipsOpenClearOfATutorialsMessage)
{
    engine::SceneObject& message = TutorialMessageView::BuildTemplate(GetEngine().Scenes());
    message.SetParent(canvasObject, false);
    auto* words = message.GetComponent<engine::RectTransform>();
    const std::vector<KeywordInfo> tips = {{"EXHAUST", Keywords::EXHAUST_DESCRIPTION},
                                           {"BURN", Keywords::BURN_DESCRIPTION}};
    const auto* canvasRect = canvasObject->GetComponent<engine::RectTransform>();
    ASSERT_NE(canvasRect, nullptr);
    for (const float slot : {TutorialMessageView::TOP_Y, TutorialMessageView::MIDDLE_Y,
                             TutorialMessageView::MIDDLE_LOW_Y})
    {
        SCOPED_TRACE(slot);
        words->SetAnchoredPosition({0.0f, slot});
        message.SetAsLastSibling();
        KeywordHelper::Show(tips, &Screen("Screen"));
        Settle();
        // Screen pixels, the canvas being at the screen's size.
        const auto screen = canvasRect->WorldCorners();
        const auto box = words->WorldCorners();
        const auto panel = Panel().GetComponent<engine::RectTransform>()->WorldCorners();
        const bool overlaps = panel[0].x < box[2].x && box[0].x < panel[2].x &&
                              panel[0].y < box[2].y && box[0].y < panel[2].y;
        EXPECT_FALSE(overlaps) << "the tips cover the tutorial's words";
        EXPECT_GE(panel[0].y, screen[0].y);
        EXPECT_LE(panel[2].y, screen[2].y);
        EXPECT_LE(panel[2].x, screen[0].x + (screen[2].x - screen[0].x) * 0.97f + 0.5f);
        KeywordHelper::Dismiss(nullptr, true);
        Settle();
    }
}

} // namespace
} // namespace game
