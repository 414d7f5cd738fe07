/*
 * Checks how clicks reach a button's listeners and what holds them back. The fixture puts the
 * button on a panel, so a test can block it through its own state or through a group on the
 * parent. ClickButton goes the pointer's way, at a pixel inside the button, while Invoke calls the
 * listeners without a pointer. The listeners write to a list or a counter, which the tests compare
 * after each step.
 */
#include "engine/ui/Button.h"

#include "engine/render/CanvasGroup.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

class ButtonTest : public uitest::UiScene
{
protected:
    void SetUp() override
    {
        UiScene::SetUp();
        panel = &Box("panel", {0, 0, 500, 500});
        button = &Box("button", {100, 100, 200, 80}, panel).AddComponent<engine::Button>();
    }

    void ClickButton() { Click({150, 120}); }

    engine::SceneObject* panel = nullptr;
    engine::Button* button = nullptr;
    std::vector<std::string> heard;
};

TEST_F(ButtonTest, ListenersComeAndGo)
{
    // Only the first listener's token is kept, because Unsubscribe uses it to pick the one that
    // goes.
    const engine::EventToken first = button->OnClick().Subscribe([&] { heard.push_back("first"); });
    button->OnClick().Subscribe([&] { heard.push_back("second"); });
    ClickButton();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));

    heard.clear();
    button->OnClick().Unsubscribe(first);
    ClickButton();
    EXPECT_EQ(heard, (std::vector<std::string>{"second"}));

    // Remove all, then add: the usual way a pooled button gets its new job.
    heard.clear();
    button->OnClick().Clear();
    button->OnClick().Subscribe([&] { heard.push_back("new"); });
    ClickButton();
    EXPECT_EQ(heard, (std::vector<std::string>{"new"}));
}

TEST_F(ButtonTest, OnlyAnInteractableButtonClicksButInvokeAlwaysDoes)
{
    int clicks = 0;
    button->OnClick().Subscribe([&] { ++clicks; });
    struct Case
    {
        std::string name;
        // A plain function pointer is enough: the lambdas below capture nothing and get the button
        // and the panel passed in.
        void (*set)(engine::Button&, engine::SceneObject& panel, bool on);
    };
    const Case cases[] = {
        {"own flag",
         [](engine::Button& b, engine::SceneObject&, bool on) { b.SetInteractable(on); }},
        {"disabled", [](engine::Button& b, engine::SceneObject&, bool on) { b.SetEnabled(on); }},
        {"canvas group above",
         [](engine::Button&, engine::SceneObject& panel, bool on)
         {
             auto* group = panel.GetComponent<engine::CanvasGroup>();
             // Each case calls set twice, so the second call has to find the group that the first
             // one added.
             if (group == nullptr)
             {
                 group = &panel.AddComponent<engine::CanvasGroup>();
             }
             group->SetInteractable(on);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        clicks = 0;
        c.set(*button, *panel, false);
        ClickButton();
        EXPECT_EQ(clicks, 0);
        // The blocked click leaves the count at 0, Invoke takes it to 1 in spite of the block, and
        // the click after unblocking takes it to 2.
        button->Invoke();
        EXPECT_EQ(clicks, 1);
        c.set(*button, *panel, true);
        ClickButton();
        EXPECT_EQ(clicks, 2);
    }
}

} // namespace
