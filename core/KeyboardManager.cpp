#include "core/KeyboardManager.h"

namespace game
{

using engine::KeyCode;

bool KeyboardManager::IsConfirmButtonTapped() const
{
    return IsKeyDown({KeyCode::Space, KeyCode::KeypadEnter, KeyCode::Return});
}

bool KeyboardManager::IsConfirmButton(KeyCode keyCode)
{
    return keyCode == KeyCode::Space || keyCode == KeyCode::Return;
}

bool KeyboardManager::IsCancelButtonTapped() const
{
    return IsCancelEnabled && Released(KeyCode::Escape);
}

bool KeyboardManager::IsActivateTile1ButtonDown() const
{
    return IsKeyDown({KeyCode::Alpha1, KeyCode::Keypad1});
}

bool KeyboardManager::IsActivateTile2ButtonDown() const
{
    return IsKeyDown({KeyCode::Alpha2, KeyCode::Keypad2});
}

bool KeyboardManager::IsActivateTile3ButtonDown() const
{
    return IsKeyDown({KeyCode::Alpha3, KeyCode::Keypad3});
}

bool KeyboardManager::IsActivateTile4ButtonDown() const
{
    return IsKeyDown({KeyCode::Alpha4, KeyCode::Keypad4});
}

bool KeyboardManager::IsKeyDown(std::initializer_list<KeyCode> keys) const
{
    for (KeyCode key : keys)
    {
        if (Released(key))
        {
            return true;
        }
    }
    return false;
}

} // namespace game
