#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "profile/CurrentPlatform.h"
#include "profile/WebLinks.h"
#include "tests/support/WindowFixture.h"
#include "ui/debug/DebugDialog.h"
#include "ui/debug/DebugListener.h"
#include "ui/debug/UnopenedDialogs.h"

#include <gtest/gtest.h>

namespace game::testing
{
namespace
{

engine::SceneObject* CanvasChildWith(bool (*has)(engine::SceneObject&))
{
    ViewLocator* directory = ViewLocator::Instance();
    engine::SceneObject* canvas = directory != nullptr ? directory->UiSpaceCanvasObject() : nullptr;
    if (canvas == nullptr)
    {
        return nullptr;
    }
    for (engine::SceneObject* child : canvas->Children())
    {
        if (child->IsActiveInHierarchy() && has(*child))
        {
            return child;
        }
    }
    return nullptr;
}

engine::SceneObject* Spot()
{
    return CanvasChildWith([](engine::SceneObject& o)
                           { return o.GetComponent<DebugListener>() != nullptr; });
}

DebugDialog* Panel()
{
    engine::SceneObject* panel = CanvasChildWith(
        [](engine::SceneObject& o) { return o.GetComponent<DebugDialog>() != nullptr; });
    return panel != nullptr ? panel->GetComponent<DebugDialog>() : nullptr;
}

class DebugScreenTest : public WindowFixture
{
protected:
    void ClickMiddle(const engine::SceneObject& object, int times = 1)
    {
        const WindowBox box = BoxOf(object);
        Click(WindowPoint{(box.left + box.right) / 2, (box.top + box.bottom) / 2}, times);
    }
};

// Ten taps on the menu's corner open the panel over the menu, with no setting asked for, and
// the panel's entry opens the welcome that no flow of the game shows.
TEST_F(DebugScreenTest, TenTapsOpenThePanelAndItsEntryOpensAnUnopenedDialog)
{
    WebLinks links;
    links.REDDIT = "https://forum.example.org";
    WebLinks::Install(links);
    ASSERT_TRUE(PumpUntil([] { return Spot() != nullptr; }));
    Frames(30);
    const auto menu = Shot("1-menu");
    ASSERT_NE(menu, nullptr);

    for (int i = 0; i < DebugListener::TAPS_TO_UNLOCK - 1; ++i)
    {
        ClickMiddle(*Spot());
        Frames(3);
    }
    ASSERT_TRUE(PumpUntil([] { return Spot()->GetComponent<DebugListener>()->Clicks() == 9; }));
    EXPECT_EQ(Panel(), nullptr) << "nine taps open nothing";
    ClickMiddle(*Spot());
    ASSERT_TRUE(PumpUntil([] { return Panel() != nullptr; }));
    Frames(20);
    const auto panelShot = Shot("2-panel");
    ASSERT_NE(panelShot, nullptr);
    DebugDialog* panel = Panel();
    const WindowBox box = BoxOf(panel->Object());
    EXPECT_GT(Difference(*menu, *panelShot, box), 20) << "the panel is drawn over the menu";
    // The slate of the panel fills most of its box.
    const int slate = Count(*panelShot, box,
                            [](Rgb p) { return p.r < 90 && p.g < 100 && p.b < 120 && p.b >= p.r; });
    EXPECT_GT(slate, (box.right - box.left) * (box.bottom - box.top) / 3);

    ASSERT_GE(panel->ScreenButtons.size(), 2u);
    engine::Button* welcome = panel->ScreenButtons[1].Get();
    ASSERT_NE(welcome, nullptr);
    ClickMiddle(welcome->Object());
    auto* dialog = static_cast<EarlyAccessDialog*>(nullptr);
    ASSERT_TRUE(PumpUntil(
        [&dialog]
        {
            dialog = dynamic_cast<EarlyAccessDialog*>(
                UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL));
            return dialog != nullptr;
        }));
    Frames(30);
    const auto welcomeShot = Shot("3-welcome");
    ASSERT_NE(welcomeShot, nullptr);
    EXPECT_GT(Difference(*panelShot, *welcomeShot, BoxOf(dialog->Object())), 20);
    EXPECT_TRUE(dialog->RedditButton.Get()->Object().IsActiveInHierarchy());
    EXPECT_FALSE(dialog->TwitterButton.Get()->Object().IsActiveInHierarchy());

    Key("Escape");
    ASSERT_TRUE(PumpUntil([dialog] { return !dialog->Object().IsActiveSelf(); }));

    // Every other entry draws something of its own over the panel.
    Frames(30);
    const auto before = Shot("4-panel-again");
    ASSERT_NE(before, nullptr);
    const WindowBox whole{0, 0, before->Width(), before->Height()};
    for (std::size_t entry : {2u, 3u, 4u, 5u})
    {
        ASSERT_LT(entry, panel->ScreenButtons.size());
        ClickMiddle(panel->ScreenButtons[entry].Get()->Object());
        Frames(40);
        const auto shown = Shot("5-entry-" + std::to_string(entry));
        ASSERT_NE(shown, nullptr);
        EXPECT_GT(Difference(*before, *shown, whole), 3) << "entry " << entry;
        if (entry == 2u || entry == 4u)
        {
            ClickMiddle(panel->ScreenButtons[entry].Get()->Object());
        }
        Frames(150);
    }
    panel->Close();
    Frames(5);
    WebLinks::Install({});
}

} // namespace
} // namespace game::testing
