#pragma once

#include "engine/Component.h"
#include "engine/Keyboard.h"

#include <span>

namespace game
{

// The developer shortcut keys, read once per frame. Ten
// presses of the backquote key switch them on (the count is never reset, so after that each
// press toggles them); while they are on, each key of Shortcuts() released this frame runs its
// action, in the table's order. Nothing is read while a text field takes typing.
class DebugKeyboardListener final : public engine::Component
{
public:
    static constexpr int PRESSES_TO_UNLOCK = 10;
    static constexpr int COINS_PER_PRESS = 99;
    static constexpr int GEMS_PER_PRESS = 50;

    struct Shortcut
    {
        engine::KeyCode key;
        void (*action)();
    };
    static std::span<const Shortcut> Shortcuts();

    // One frame's keys.
    void Poll();
    bool AreShortcutsOn() const { return _keyShortcutsEnabled; }
    int BacktickCount() const { return _backtickCount; }

protected:
    void OnUpdate() override { Poll(); }

private:
    int _backtickCount = 0;
    bool _keyShortcutsEnabled = false;
};

} // namespace game
