#pragma once

#include <bitset>
#include <cstdint>

namespace engine
{

// Keys by their meaning on the keyboard, independent of the platform layer. Main-row digits and
// keypad digits are distinct keys.
enum class KeyCode : std::uint8_t
{
    None,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Space,
    Return,
    KeypadEnter,
    Escape,
    Backspace,
    Tab,
    Delete,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    // Keys only the developer shortcuts read.
    BackQuote,
    Minus,
    Period,
    RightShift,
    Count,
};

// The name of a key as text ("Return", "Alpha1", "F3"), for debounce keys and logs.
const char* KeyName(KeyCode key);

// Per-frame key state. The backend feeds presses and releases as events arrive; the frame loop
// calls BeginFrame before polling events, so "pressed/released this frame" covers exactly the
// events of one frame. Tests feed it the same way.
class Keyboard
{
public:
    void BeginFrame()
    {
        _pressedThisFrame.reset();
        _releasedThisFrame.reset();
    }

    void Press(KeyCode key)
    {
        if (!_held.test(Index(key)))
        {
            _pressedThisFrame.set(Index(key));
        }
        _held.set(Index(key));
    }

    void Release(KeyCode key)
    {
        _held.reset(Index(key));
        _releasedThisFrame.set(Index(key));
    }

    bool IsHeld(KeyCode key) const { return _held.test(Index(key)); }
    bool WasPressedThisFrame(KeyCode key) const { return _pressedThisFrame.test(Index(key)); }
    bool WasReleasedThisFrame(KeyCode key) const { return _releasedThisFrame.test(Index(key)); }

private:
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

    static constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(KeyCode::Count);
    std::bitset<KEY_COUNT> _held;
    std::bitset<KEY_COUNT> _pressedThisFrame;
    std::bitset<KEY_COUNT> _releasedThisFrame;
};

} // namespace engine
