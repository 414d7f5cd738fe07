/*
 * Drives key taps through a full engine frame and checks which of them the top screen of the main
 * stack hears and whether that screen stays. The fixture ties the shared KeyboardManager and
 * DebounceHelper to the engine's keyboard and a hand-driven clock, and Frame taps keys, steps the
 * engine and moves that clock on. Screens write what reaches them into one journal, so its order
 * shows whether a key came before a dismissal. The last test runs a table of single frames with a
 * settings screen installed through ViewLocator.
 */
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

// Records what it hears and gives fixed answers about dismissal, chosen per test. It holds a
// reference to the journal, so the journal has to outlive it.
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
        // The helper is shared between tests, so run times left by an earlier one are dropped;
        // otherwise they could hold back the first action here.
        DebounceHelper::Instance().Forget();
        GetEngine().Scenes().CreateObject("directory").AddComponent<ViewLocator>();
        Step();
    }

    void TearDown() override
    {
        // The shared helpers outlive this fixture. They get the system clock back and lose the
        // keyboard pointer before the base class tears down, so neither is left pointing at
        // something that belonged to this test.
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
            // Press and release both fall before the step, because a tap counts in the frame of
            // the release and is gone after the next BeginFrame.
            keyboard.Press(key);
            keyboard.Release(key);
        }
        Step();
        // Two seconds is more than the one-second debounce interval, so an action run in this
        // frame cannot block the same action in the next.
        _clock.Advance(std::chrono::seconds(2));
    }

    std::vector<std::string> journal;
    engine::ManualClock _clock;
};

TEST_F(KeyDispatchTest, OnlyTheFirstGameKeyOfAFrameIsForwarded)
{
    Screen screen(journal, true, false);
    UiStackManager::Push("main", &screen);
    // Each frame adds one entry to the journal, and it need not be the key listed first: Space is
    // heard although Return precedes it, and D although UpArrow does.
    Frame({KeyCode::Return, KeyCode::Space, KeyCode::DownArrow});
    Frame({KeyCode::UpArrow, KeyCode::D});
    EXPECT_THAT(journal, ElementsAre("Space", "D"));
}

TEST_F(KeyDispatchTest, CancelReachesADismissableScreenOnceAndPopsItWhenItAsks)
{
    Screen screen(journal, true, true);
    UiStackManager::Push("main", &screen);
    Frame({KeyCode::Escape});
    // The order matters: the screen hears the key while it is still on the stack, and its
    // dismissal follows.
    EXPECT_THAT(journal, ElementsAre("Escape", "dismiss"));
    EXPECT_EQ(UiStackManager::GetDepth("main"), 0);
}

TEST_F(KeyDispatchTest, AScreenThatCannotBeDismissedStillHearsEscapeOnce)
{
    // Popping on dismiss is switched on here to show that it has no effect by itself: a screen
    // that refuses dismissal stays at depth 1.
    Screen screen(journal, false, true);
    UiStackManager::Push("main", &screen);
    Frame({KeyCode::Escape});
    EXPECT_THAT(journal, ElementsAre("Escape"));
    EXPECT_EQ(UiStackManager::GetDepth("main"), 1);
}

TEST_F(KeyDispatchTest, WithCancelOffEscapeIsOnlyForwarded)
{
    // SetUp turned cancel on, so it is switched off here, after the fixture is ready. The screen
    // would agree to be dismissed and popped, which leaves the switch as the one reason it stays.
    KeyboardManager::Instance().IsCancelEnabled = false;
    Screen screen(journal, true, true);
    UiStackManager::Push("main", &screen);
    Frame({KeyCode::Escape});
    EXPECT_THAT(journal, ElementsAre("Escape"));
    EXPECT_EQ(UiStackManager::GetDepth("main"), 1);
}

// The settings as the front end installs them: a screen that is always dismissable, pops on
// dismiss and ignores keys (it only notes that one reached it).
class SettingsScreen final : public StackableUi
{
public:
    explicit SettingsScreen(std::vector<std::string>& journal) : _journal(journal) {}
    void OnDismiss() override {}
    void OnGainFocus() override {}
    void OnLoseFocus() override {}
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return nullptr; }
    void OnKeyPress(KeyCode key) override
    {
        _journal.push_back(std::string("settings ignored ") + engine::KeyName(key));
    }

private:
    std::vector<std::string>& _journal;
};

TEST_F(KeyDispatchTest, TheCasesOfOneFrame)
{
    enum class Top
    {
        Nothing,
        Settings,
        DismissablePopping,
        DismissableStaying,
        NotDismissable,
    };
    struct Case
    {
        const char* name;
        Top top;
        bool cancelEnabled;
        std::vector<KeyCode> keys;
        std::vector<std::string> heard;
        // Depth of the main stack once the frame has run; 1 means that a screen stayed or that the
        // settings were opened.
        int depthAfter;
    };
    // The settings differ from other screens: escape pops them without being forwarded, whereas a
    // popping screen hears the key first. A dismissable screen that does not pop logs Escape but
    // no dismiss, as the case with Escape and Space shows.
    const std::vector<Case> cases = {
        {"escape on an empty stack opens the settings, which ignore the forwarded escape",
         Top::Nothing,
         true,
         {KeyCode::Escape},
         {"settings ignored Escape"},
         1},
        {"escape over the settings pops them and forwards nothing",
         Top::Settings,
         true,
         {KeyCode::Escape},
         {},
         0},
        {"a screen that pops on dismiss hears escape once and is popped",
         Top::DismissablePopping,
         true,
         {KeyCode::Escape},
         {"Escape", "dismiss"},
         0},
        {"a screen that cannot be dismissed hears escape once",
         Top::NotDismissable,
         true,
         {KeyCode::Escape},
         {"Escape"},
         1},
        {"of D and Space only D goes",
         Top::DismissableStaying,
         true,
         {KeyCode::D, KeyCode::Space},
         {"D"},
         1},
        {"a cancel frame forwards no game key",
         Top::DismissableStaying,
         true,
         {KeyCode::Escape, KeyCode::Space},
         {"Escape"},
         1},
        {"with cancel off an empty stack opens nothing",
         Top::Nothing,
         false,
         {KeyCode::Escape},
         {},
         0},
        {"with cancel off escape still reaches the top screen, which stays",
         Top::DismissablePopping,
         false,
         {KeyCode::Escape},
         {"Escape"},
         1},
    };

    SettingsScreen settings(journal);
    // The first function opens the settings and the second recognises them by address. Both
    // capture the local screen by reference, so they may stay installed only as long as this test
    // runs.
    ViewLocator::InstallSettings({[&settings] { UiStackManager::Push("main", &settings); },
                                  [&settings](const StackableUi& screen)
                                  { return &screen == &settings; }});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        journal.clear();
        UiStackManager::DismissAll("main");
        // Cases share one helper, and several of them use escape, so its memory is wiped to make
        // each case start as if no action had run.
        DebounceHelper::Instance().Forget();
        KeyboardManager::Instance().IsCancelEnabled = c.cancelEnabled;
        Screen popping(journal, true, true);
        Screen staying(journal, true, false);
        Screen fixed(journal, false, true);
        switch (c.top)
        {
        case Top::Nothing:
            break;
        case Top::Settings:
            UiStackManager::Push("main", &settings);
            break;
        case Top::DismissablePopping:
            UiStackManager::Push("main", &popping);
            break;
        case Top::DismissableStaying:
            UiStackManager::Push("main", &staying);
            break;
        case Top::NotDismissable:
            UiStackManager::Push("main", &fixed);
            break;
        }
        // Drops anything logged while the stack was being set up, so that the comparison below
        // covers the frame alone.
        journal.clear();
        engine::Keyboard& keyboard = GetEngine().GetKeyboard();
        // Same steps as Frame, written out because Frame takes an initializer_list and the keys of
        // a case are in a vector.
        keyboard.BeginFrame();
        for (KeyCode key : c.keys)
        {
            keyboard.Press(key);
            keyboard.Release(key);
        }
        Step();
        _clock.Advance(std::chrono::seconds(2));
        EXPECT_EQ(journal, c.heard);
        EXPECT_EQ(UiStackManager::GetDepth("main"), c.depthAfter);
        // The three screens above live for one pass of the loop and the stack was given their
        // addresses, so it is emptied before they go out of scope.
        UiStackManager::DismissAll("main");
    }
    // Replaces the functions that refer to the local settings screen before that screen is
    // destroyed.
    ViewLocator::InstallSettings({});
}

} // namespace
} // namespace game
