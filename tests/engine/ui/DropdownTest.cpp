/*
 * Opens a dropdown with simulated clicks and checks its value, its caption and the life of its
 * list. The fixture's subscriptions copy each caption, value change and created item into members,
 * and the tests compare those with the dropdown's own state. Clicks on items use Item, which works
 * out where each row of the open list lies.
 */
#include "engine/ui/Dropdown.h"

#include "tests/engine/ui/UiTestScene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

// A 300 x 60 dropdown near the top of the screen; its list opens downwards, 60 per item.
class DropdownTest : public uitest::UiScene
{
protected:
    void SetUp() override
    {
        UiScene::SetUp();
        dropdown = &Box("languages", {100, 900, 300, 60}).AddComponent<engine::Dropdown>();
        dropdown->SetItemHeight(60);
        // The subscriptions come before AddOptions so that the caption it sets is heard: the first
        // test expects English before anything is clicked.
        dropdown->CaptionChanged().Subscribe([this](const std::string& text) { caption = text; });
        dropdown->OnValueChanged().Subscribe([this](std::size_t value)
                                             { values.push_back(value); });
        dropdown->ItemCreated().Subscribe([this](engine::SceneObject& item, std::size_t index)
                                          { items.emplace_back(&item, index); });
        dropdown->AddOptions(std::vector<std::string>{"English", "Deutsch", "Français"});
    }

    // The centre of item i of the open list, in screen pixels.
    static engine::Vec2 Item(int i) { return {250, 900 - 30 - 60.0f * static_cast<float>(i)}; }

    engine::Dropdown* dropdown = nullptr;
    std::string caption;
    std::vector<std::size_t> values;
    std::vector<std::pair<engine::SceneObject*, std::size_t>> items;
};

TEST_F(DropdownTest, ChoosingFromTheListSetsTheValue)
{
    EXPECT_EQ(caption, "English");
    Click({250, 930});
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_EQ(items.size(), 3u);
    // The list is drawn over everything else on the canvas.
    EXPECT_EQ(items[2].first->Parent()->Parent(), canvasObject);
    // Item(2) is at y 900 - 30 - 120 = 750, the centre of the third row.
    Click(Item(2));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2u);
    EXPECT_EQ(caption, "Français");
    // A single entry also shows that adding the options in SetUp raised no value change.
    EXPECT_EQ(values, (std::vector<std::size_t>{2}));
}

TEST_F(DropdownTest, AClickOutsideTheListClosesItAndReachesNothingElse)
{
    auto& behind = Box("behind", {1000, 0, 500, 500});
    auto& clicks = behind.AddComponent<uitest::ClickCounter>();
    Click({250, 930});
    Click({1200, 200});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(clicks.clicks, 0);
    EXPECT_TRUE(values.empty());
    Step();
    // After a step the closed list no longer counts among the canvas's children, which leaves the
    // dropdown and the box behind.
    EXPECT_EQ(canvasObject->ChildCount(), 2u);
}

TEST_F(DropdownTest, TheValueStaysWithinTheOptions)
{
    // With three options the highest index is 2, so 7 is brought down to 2 and listeners hear 2.
    // The silent change to 0 still updates the caption but adds nothing to values.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->Value(), 2u);
    dropdown->SetValueWithoutNotify(0);
    EXPECT_EQ(caption, "English");
    EXPECT_EQ(values, (std::vector<std::size_t>{2}));

    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->SelectedOption(), nullptr);
    EXPECT_EQ(caption, "");
    dropdown->AddOptions(std::vector<std::string>{"Polski"});
    // Options added to an emptied dropdown select the first one, so the caption follows without a
    // call to SetValue.
    EXPECT_EQ(caption, "Polski");
}

TEST_F(DropdownTest, AnInactiveDropdownClosesItsList)
{
    Click({250, 930});
    ASSERT_TRUE(dropdown->IsExpanded());
    dropdown->Object().SetActive(false);
    // There is no Step in between: the list has to close within SetActive itself.
    EXPECT_FALSE(dropdown->IsExpanded());
}

} // namespace
