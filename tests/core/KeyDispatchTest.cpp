#include "core/DebounceHelper.h"
#include "core/KeyboardManager.h"
#include "core/StackableUi.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "engine/Engine.h"
#include "engine/Keyboard.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

#include <chrono>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game
{
namespace
{

using engine::KeyCode;
using ::testing::ElementsAre;

class Screen final : public StackableUi
{
public:
    Screen(std::vector<std::string>& journal, bool dismissable, bool popOnDismiss)
        : _journal(journal), _dismissable(dismissable), _popOnDismiss(popOnDismiss)
    {
    }
    void OnDismiss() override { _journal.push_back("dismiss"); }
    void OnGainFocus() override {}
    void OnLoseFocus() override {}
    bool IsDismissable() override { return _dismissable; }
    bool PopAutomaticallyOnDismiss() override { return _popOnDismiss; }
    engine::SceneObject* GetGameObject() override { return nullptr; }
    void OnKeyPress(KeyCode key) override { _journal.push_back(engine::KeyName(key)); }

private:
    std::vector<std::string>& _journal;
    bool _dismissable;
    bool _popOnDismiss;
};

// The game scene's per-frame key routing, through a real engine frame.
class KeyDispatchTest : public testing::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        KeyboardManager::Instance().AttachKeyboard(&GetEngine().GetKeyboard());
        KeyboardManager::Instance().IsCancelEnabled = true;
        DebounceHelper::Instance().SetClock(_clock);
        DebounceHelper::Instance().Forget();
        GetEngine().Scenes().CreateObject("directory").AddComponent<ViewLocator>();
        Step();
    }

    void TearDown() override
    {
        DebounceHelper::Instance().SetClock(engine::MonotonicClock::System());
        DebounceHelper::Instance().Forget();
        KeyboardManager::Instance().AttachKeyboard(nullptr);
        KeyboardManager::Instance().IsCancelEnabled = false;
        EngineFixture::TearDown();
    }

    // One frame in which these keys were pressed and released.
    void Frame(std::initializer_list<KeyCode> released)
    {
        engine::Keyboard& keyboard = GetEngine().GetKeyboard();
        keyboard.BeginFrame();
        for (KeyCode key : released)
        {
            keyboard.Press(key);
            keyboard.Release(key);
        }
        Step();
        _clock.Advance(std::chrono::seconds(2));
    }

    std::vector<std::string> journal;
    engine::ManualClock _clock;
};

TEST_F(KeyDispatchTest, OnlyTheFirstGameKeyOfAFrameIsForwarded)
{
    Screen screen(journal, true, false);
    UiStackManager::Push("main", &screen);
    Frame({KeyCode::Return, KeyCode::Space, KeyCode::DownArrow});
    Frame({KeyCode::UpArrow, KeyCode::D});
    EXPECT_THAT(journal, ElementsAre("Space", "D"));
}

TEST_F(KeyDispatchTest, CancelReachesADismissableScreenOnceAndPopsItWhenItAsks)
{
    Screen screen(journal, true, true);
    UiStackManager::Push("main", &screen);
    Frame({KeyCode::Escape});
    EXPECT_THAT(journal, ElementsAre("Escape", "dismiss"));
    EXPECT_EQ(UiStackManager::GetDepth("main"), 0);
}

TEST_F(KeyDispatchTest, AScreenThatCannotBeDismissedStillHearsEscapeOnce)
{
    Screen screen(journal, false, true);
    UiStackManager::Push("main", &screen);
    Frame({KeyCode::Escape});
    EXPECT_THAT(journal, ElementsAre("Escape"));
    EXPECT_EQ(UiStackManager::GetDepth("main"), 1);
}

TEST_F(KeyDispatchTest, WithCancelOffEscapeIsOnlyForwarded)
{
    KeyboardManager::Instance().IsCancelEnabled = false;
    Screen screen(journal, true, true);
    UiStackManager::Push("main", &screen);
    Frame({KeyCode::Escape});
    EXPECT_THAT(journal, ElementsAre("Escape"));
    EXPECT_EQ(UiStackManager::GetDepth("main"), 1);
}

} // namespace
} // namespace game
