/*
 * Checks the key bindings, the cancel switch and the debounce interval without running an engine.
 * The fixture attaches a private KeyboardManager to a private Keyboard, so the shared instance is
 * not touched, and Tap makes a key count as released in the current frame. The debounce test needs
 * no keyboard and moves a manual clock by exact steps.
 */
#include "core/KeyboardManager.h"

#include "core/DebounceHelper.h"

#include <chrono>
#include <gtest/gtest.h>

namespace game
{
namespace
{

using engine::KeyCode;

class KeyboardManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { _manager.AttachKeyboard(&_keyboard); }

    // Starts a new frame first, so a key tapped earlier no longer counts and only this one is seen
    // as released.
    void Tap(KeyCode key)
    {
        _keyboard.BeginFrame();
        _keyboard.Press(key);
        _keyboard.Release(key);
    }

    engine::Keyboard _keyboard;
    KeyboardManager _manager;
};

TEST_F(KeyboardManagerTest, BindingsAreTrueOnlyInTheFrameTheKeyIsReleased)
{
    struct Case
    {
        KeyCode key;
        // A pointer to the query under test lets one loop check every binding, including the
        // queries that answer to two or three keys.
        bool (KeyboardManager::*test)() const;
    };
    const Case cases[] = {
        {KeyCode::UpArrow, &KeyboardManager::IsUpButtonTapped},
        {KeyCode::DownArrow, &KeyboardManager::IsDownButtonTapped},
        {KeyCode::LeftArrow, &KeyboardManager::IsLeftButtonTapped},
        {KeyCode::RightArrow, &KeyboardManager::IsRightButtonTapped},
        {KeyCode::Space, &KeyboardManager::IsConfirmButtonTapped},
        {KeyCode::Return, &KeyboardManager::IsConfirmButtonTapped},
        {KeyCode::KeypadEnter, &KeyboardManager::IsConfirmButtonTapped},
        {KeyCode::D, &KeyboardManager::IsDeckButtonTapped},
        {KeyCode::Alpha1, &KeyboardManager::IsActivateTile1ButtonDown},
        {KeyCode::Keypad1, &KeyboardManager::IsActivateTile1ButtonDown},
        {KeyCode::Alpha2, &KeyboardManager::IsActivateTile2ButtonDown},
        {KeyCode::Keypad2, &KeyboardManager::IsActivateTile2ButtonDown},
        {KeyCode::Alpha3, &KeyboardManager::IsActivateTile3ButtonDown},
        {KeyCode::Keypad3, &KeyboardManager::IsActivateTile3ButtonDown},
        {KeyCode::Alpha4, &KeyboardManager::IsActivateTile4ButtonDown},
        {KeyCode::Keypad4, &KeyboardManager::IsActivateTile4ButtonDown},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(engine::KeyName(c.key));
        _keyboard.BeginFrame();
        _keyboard.Press(c.key);
        // Holding the key is not enough; the query turns true on release and false again once a
        // new frame begins.
        EXPECT_FALSE((_manager.*c.test)()) << "held, not yet released";
        _keyboard.Release(c.key);
        EXPECT_TRUE((_manager.*c.test)());
        _keyboard.BeginFrame();
        EXPECT_FALSE((_manager.*c.test)()) << "the next frame";
    }
}

TEST_F(KeyboardManagerTest, KeypadEnterConfirmsWhenPolledButNotWhenForwarded)
{
    Tap(KeyCode::KeypadEnter);
    EXPECT_TRUE(_manager.IsConfirmButtonTapped());
    // The static check judges a key code handed to it and leaves keypad enter out, while the
    // polled query above reads the keyboard and accepts it.
    EXPECT_FALSE(KeyboardManager::IsConfirmButton(KeyCode::KeypadEnter));
    EXPECT_TRUE(KeyboardManager::IsConfirmButton(KeyCode::Return));
    EXPECT_TRUE(KeyboardManager::IsConfirmButton(KeyCode::Space));
}

TEST_F(KeyboardManagerTest, CancelTapHonoursTheSwitchButCancelDownDoesNot)
{
    Tap(KeyCode::Escape);
    _manager.IsCancelEnabled = false;
    EXPECT_FALSE(_manager.IsCancelButtonTapped());
    EXPECT_TRUE(_manager.IsCancelButtonDown());
    // No second tap is made: the switch is read at the moment of asking, and the earlier queries
    // did not use up the tap.
    _manager.IsCancelEnabled = true;
    EXPECT_TRUE(_manager.IsCancelButtonTapped());
}

TEST_F(KeyboardManagerTest, WithoutAKeyboardNothingIsTapped)
{
    KeyboardManager detached;
    // With cancel enabled, the false answer below can come only from the absent keyboard and not
    // from the switch.
    detached.IsCancelEnabled = true;
    EXPECT_FALSE(detached.IsCancelButtonTapped());
    EXPECT_FALSE(detached.IsKeyDown({KeyCode::Return, KeyCode::Space}));
}

TEST(DebounceHelperTest, RunsOncePerSecondPerKeyOnAMonotonicClock)
{
    engine::ManualClock clock;
    DebounceHelper helper;
    helper.SetClock(clock);
    int go = 0;
    int deck = 0;

    helper.Debounce("go", [&] { ++go; }); // a key that never ran runs at once
    helper.Debounce("ShowDeck", [&] { ++deck; });
    clock.Advance(std::chrono::milliseconds(999));
    // At 999 ms the call is dropped; one millisecond later exactly a second has passed since the
    // last run, and that is enough.
    helper.Debounce("go", [&] { ++go; });
    EXPECT_EQ(go, 1);
    clock.Advance(std::chrono::milliseconds(1));
    helper.Debounce("go", [&] { ++go; });
    EXPECT_EQ(go, 2);
    EXPECT_EQ(deck, 1);

    // Presses every half second run on every second press: a dropped press does not refresh.
    int every = 0;
    // Presses fall at 0, 500, 1000, 1500, 2000 and 2500 ms, and those at 0, 1000 and 2000 run. If
    // a dropped press restarted the wait, the count would stay at 1.
    for (int i = 0; i < 6; ++i)
    {
        helper.Debounce("half", [&] { ++every; });
        clock.Advance(std::chrono::milliseconds(500));
    }
    EXPECT_EQ(every, 3);
}

} // namespace
} // namespace game
