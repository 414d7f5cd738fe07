#pragma once

#include "core/Singleton.h"
#include "engine/Keyboard.h"

#include <initializer_list>

namespace game
{

// The game's fixed key bindings. Every test is true in the frame its key is released, never
// while it is held. The app hands it the engine's keyboard; tests hand it their own.
class KeyboardManager : public Singleton<KeyboardManager>
{
public:
    bool IsCancelEnabled = false;

    void AttachKeyboard(const engine::Keyboard* keyboard) { _keyboard = keyboard; }

    bool IsUpButtonTapped() const { return Released(engine::KeyCode::UpArrow); }
    bool IsDownButtonTapped() const { return Released(engine::KeyCode::DownArrow); }
    bool IsLeftButtonTapped() const { return Released(engine::KeyCode::LeftArrow); }
    bool IsRightButtonTapped() const { return Released(engine::KeyCode::RightArrow); }
    static engine::KeyCode GetUpButton() { return engine::KeyCode::UpArrow; }
    static engine::KeyCode GetDownButton() { return engine::KeyCode::DownArrow; }
    static engine::KeyCode GetLeftButton() { return engine::KeyCode::LeftArrow; }
    static engine::KeyCode GetRightButton() { return engine::KeyCode::RightArrow; }

    bool IsConfirmButtonTapped() const;
    static engine::KeyCode GetConfirmButton() { return engine::KeyCode::Return; }
    // Keypad Enter confirms when polled, but a forwarded keypad Enter is not a confirm key.
    static bool IsConfirmButton(engine::KeyCode keyCode);

    bool IsCancelButtonTapped() const;
    bool IsCancelButtonDown() const { return Released(engine::KeyCode::Escape); }
    static bool IsCancelButton(engine::KeyCode keyCode)
    {
        return keyCode == engine::KeyCode::Escape;
    }
    static engine::KeyCode GetCancelButton() { return engine::KeyCode::Escape; }

    bool IsDeckButtonTapped() const { return Released(engine::KeyCode::D); }
    bool IsActivateTile1ButtonDown() const;
    bool IsActivateTile2ButtonDown() const;
    bool IsActivateTile3ButtonDown() const;
    bool IsActivateTile4ButtonDown() const;

    bool IsKeyDown(std::initializer_list<engine::KeyCode> keys) const;
    bool IsReleased(engine::KeyCode key) const { return Released(key); }

private:
    bool Released(engine::KeyCode key) const
    {
        return _keyboard != nullptr && _keyboard->WasReleasedThisFrame(key);
    }

    const engine::Keyboard* _keyboard = nullptr;
};

// The game is always played in its touch mode: hover-only behaviours stay off with the mouse.
struct InputManager
{
    static constexpr bool UsingMouse = false;
};

} // namespace game
