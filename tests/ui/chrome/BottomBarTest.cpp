#include "core/DebounceHelper.h"
#include "core/KeyboardManager.h"
#include "core/StackableUi.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Keyboard.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "rules/ShopUtil.h"
#include "tests/ui/chrome/ChromeFixture.h"
#include "ui/chrome/AreYouSureDialog.h"
#include "ui/chrome/CancelRerollDeckBar.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ShadeView.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game
{
namespace
{

using engine::KeyCode;

class BottomBarTest : public testing::ChromeFixture
{
protected:
    void SetUp() override
    {
        ChromeFixture::SetUp();
        DebounceHelper::Instance().SetClock(_clock);
        DebounceHelper::Instance().Forget();
        KeyboardManager::Instance().AttachKeyboard(&GetEngine().GetKeyboard());
        KeyboardManager::Instance().IsCancelEnabled = true;
        // The chrome must move while a dialog holds the game still.
        SetTimeScale(0.0);
    }

    void TearDown() override
    {
        KeyboardManager::Instance().AttachKeyboard(nullptr);
        KeyboardManager::Instance().IsCancelEnabled = false;
        DebounceHelper::Instance().SetClock(engine::MonotonicClock::System());
        DebounceHelper::Instance().Forget();
        ChromeFixture::TearDown();
    }

    // One frame in which the key went down and up; the directory routes it.
    void Tap(KeyCode key)
    {
        engine::Keyboard& keyboard = GetEngine().GetKeyboard();
        keyboard.BeginFrame();
        keyboard.Press(key);
        keyboard.Release(key);
        Step();
        _clock.Advance(std::chrono::seconds(2));
    }

    static float AnchoredY(const UiSpaceBottomBar& bar)
    {
        return bar.Object().GetComponent<engine::RectTransform>()->AnchoredPosition().y;
    }

    engine::ManualClock _clock;
};

TEST_F(BottomBarTest, SlidesUpAndAwayWhileTheGameIsPaused)
{
    OkCancelBottomBar* bar = OkCancelBottomBar::Create();
    ASSERT_NE(bar, nullptr);
    bar->Show();
    EXPECT_EQ(bar->Object().Parent(), Directory().UiSpaceCanvasObject());
    EXPECT_FLOAT_EQ(bar->Object().GetTransform().Position().y, bar->START_Y) << "below the screen";
    EXPECT_TRUE(bar->GetCurrentAnimation().IsActive());
    RunReal(0.4);
    EXPECT_FLOAT_EQ(AnchoredY(*bar), bar->EndY());
    EXPECT_FALSE(bar->GetCurrentAnimation().IsActive());
    bar->Dismiss();
    RunReal(0.2);
    EXPECT_TRUE(bar->Object().IsActiveSelf()) << "still sliding out";
    RunReal(0.2);
    EXPECT_FLOAT_EQ(bar->Object().GetTransform().Position().y, bar->START_Y);
    EXPECT_FALSE(bar->Object().IsActiveSelf());
}

TEST_F(BottomBarTest, AHammeredButtonActsOnceAndASlidingOutBarTakesNoClick)
{
    int oks = 0;
    int cancels = 0;
    OkCancelBottomBar* bar = OkCancelBottomBar::Create(
        {}, [&cancels] { ++cancels; }, [&oks] { ++oks; });
    ASSERT_NE(bar, nullptr);
    bar->Show();
    RunReal(0.4);
    for (int i = 0; i < 4; ++i)
    {
        bar->OkButton()->Invoke();
        bar->CancelButton()->Invoke();
        _clock.Advance(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 0) << "the bar's buttons act once between them";
    _clock.Advance(std::chrono::seconds(2));
    bar->Dismiss();
    bar->OkButton()->Invoke();
    bar->CancelButton()->Invoke();
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 0);
    RunReal(0.4);
    bar->OkButton()->Invoke();
    EXPECT_EQ(oks, 1) << "nor a hidden one";
}

TEST_F(BottomBarTest, ABarMadeWithoutActionsTakesThemLaterAndComesBackWhole)
{
    OkCancelBottomBar* bar = OkCancelBottomBar::Create();
    ASSERT_NE(bar, nullptr);
    bar->Show();
    RunReal(0.4);
    bar->OkButton()->Invoke();
    _clock.Advance(std::chrono::seconds(2));
    int oks = 0;
    bar->RightAction = [&oks] { ++oks; };
    bar->OkButton()->Invoke();
    EXPECT_EQ(oks, 1) << "the action is read at click time";

    bar->CancelButton()->Object().SetActive(false);
    bar->OkButton()->Object().GetComponentInChildren<engine::TextGraphic>()->SetText("TAKE");
    bar->Dismiss();
    RunReal(0.4);
    OkCancelBottomBar* reused = OkCancelBottomBar::Create();
    ASSERT_EQ(reused, bar);
    EXPECT_TRUE(reused->CancelButton()->Object().IsActiveSelf());
    EXPECT_EQ(reused->OkButton()->Object().GetComponentInChildren<engine::TextGraphic>()->Text(),
              "OK");
    reused->Show();
    RunReal(0.4);
    _clock.Advance(std::chrono::seconds(2));
    reused->OkButton()->Invoke();
    EXPECT_EQ(oks, 1) << "the old action went with the old use";
}

TEST_F(BottomBarTest, InLandscapeTheButtonsStandFurtherApart)
{
    const auto spread = [](const OkCancelBottomBar& bar)
    {
        return bar.OkButton()->Object().GetTransform().LocalPosition().x -
               bar.CancelButton()->Object().GetTransform().LocalPosition().x;
    };
    GetEngine().GetScreen().SetSize(1920, 1080);
    OkCancelBottomBar* wide = OkCancelBottomBar::Create(CoreUiAssetsLoader::CancelOrRetryBar);
    GetEngine().GetScreen().SetSize(1080, 1920);
    OkCancelBottomBar* tall = OkCancelBottomBar::Create(CoreUiAssetsLoader::CancelOrDeckBar);
    ASSERT_NE(wide, nullptr);
    ASSERT_NE(tall, nullptr);
    EXPECT_FLOAT_EQ(spread(*wide) - spread(*tall), 2.0f * OkCancelBottomBar::LANDSCAPE_X_SPREAD);
}

TEST_F(BottomBarTest, TheRerollBarShowsThePriceOfTheMomentItIsShown)
{
    int rerolls = 0;
    CancelRerollDeckBar* bar =
        CancelRerollDeckBar::Create(nullptr, nullptr, [&rerolls] { ++rerolls; });
    ASSERT_NE(bar, nullptr);
    bar->Show();
    EXPECT_EQ(bar->GemCostText()->Text(), std::to_string(ShopUtil::RerollCost()));
    RunReal(0.4);
    bar->RerollButton()->Invoke();
    bar->DeckButton()->Invoke();
    EXPECT_EQ(rerolls, 1);
}

class Underneath final : public StackableUi
{
public:
    void OnDismiss() override {}
    void OnGainFocus() override {}
    void OnLoseFocus() override {}
    bool IsDismissable() override { return false; }
    bool PopAutomaticallyOnDismiss() override { return false; }
    engine::SceneObject* GetGameObject() override { return nullptr; }
    void OnKeyPress(KeyCode) override {}
};

TEST_F(BottomBarTest, TheDialogConfirmsAfterLeavingTheStackAndDeclinesBeforeIt)
{
    struct Case
    {
        const char* name;
        KeyCode key;
        bool cancelEnabled;
        // What ran, and how deep "main" was when it ran (the screen under the dialog counts).
        std::vector<std::string> ran;
        int depthAfter;
    };
    const std::vector<Case> cases = {
        {"space confirms", KeyCode::Space, true, {"yes at 1"}, 1},
        {"return confirms", KeyCode::Return, true, {"yes at 1"}, 1},
        {"escape declines", KeyCode::Escape, true, {"no at 2"}, 1},
        {"escape does nothing while cancelling is off", KeyCode::Escape, false, {}, 2},
        {"keypad enter does nothing", KeyCode::KeypadEnter, true, {}, 2},
    };
    Underneath underneath;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UiStackManager::DismissAll("main");
        UiStackManager::Push("main", &underneath);
        KeyboardManager::Instance().IsCancelEnabled = c.cancelEnabled;
        std::vector<std::string> ran;
        AreYouSureDialog* dialog = AreYouSureDialog::Create(
            "Quit the run?", "Your progress in this dungeon is saved.",
            [&ran] { ran.push_back("yes at " + std::to_string(UiStackManager::GetDepth("main"))); },
            [&ran] { ran.push_back("no at " + std::to_string(UiStackManager::GetDepth("main"))); });
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Title()->Text(), "QUIT THE RUN?");
        dialog->Show();
        RunReal(0.4);
        Tap(c.key);
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(UiStackManager::GetDepth("main"), c.depthAfter);
        if (UiStackManager::Peek("main") == dialog)
        {
            UiStackManager::Pop("main");
        }
        RunReal(0.6);
        EXPECT_FALSE(dialog->Object().IsActiveSelf());
    }
    UiStackManager::DismissAll("main");
}

TEST_F(BottomBarTest, TheDialogsButtonsCloseItsShadeAndBarAndActOnce)
{
    int yes = 0;
    AreYouSureDialog* dialog = AreYouSureDialog::Create(
        "Delete the save?", "", [&yes] { ++yes; }, nullptr);
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    ShadeView* shade = dialog->Shade();
    OkCancelBottomBar* bar = dialog->BottomBar();
    ASSERT_NE(shade, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(shade->Object().SiblingIndex() + 1, dialog->Object().SiblingIndex());
    RunReal(0.4);
    bar->OkButton()->Invoke();
    bar->OkButton()->Invoke();
    bar->CancelButton()->Invoke();
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(shade->HasClickAction());
    EXPECT_EQ(UiStackManager::GetDepth("main"), 0);
    RunReal(0.6);
    EXPECT_FALSE(shade->Object().IsActiveSelf());
    EXPECT_FALSE(bar->Object().IsActiveSelf());
    EXPECT_FALSE(dialog->Object().IsActiveSelf());
}

} // namespace
} // namespace game
