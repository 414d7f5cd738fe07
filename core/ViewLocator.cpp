#include "core/ViewLocator.h"

#include "core/KeyboardManager.h"
#include "core/StackableUi.h"
#include "core/UiStackManager.h"

namespace game
{

using engine::KeyCode;

void ViewLocator::OnCreate()
{
    _instance = this;
}

void ViewLocator::OnDestroy()
{
    if (_instance == this)
    {
        _instance = nullptr;
    }
}

void ViewLocator::DispatchKeys()
{
    KeyboardManager& keys = KeyboardManager::Instance();
    const std::string main = UiStackManager::MAIN_UI_CHANNEL;
    if (keys.IsCancelButtonTapped())
    {
        if (StackableUi* top = UiStackManager::Peek(main))
        {
            if (top->IsDismissable())
            {
                // TODO: the settings dialog is popped directly here once it exists (front-end
                // screens); every other screen hears Escape first.
                const bool popAfterwards = top->PopAutomaticallyOnDismiss();
                UiStackManager::OnKeyPress(KeyCode::Escape, main);
                if (popAfterwards)
                {
                    UiStackManager::Pop(main);
                }
            }
        }
        // TODO: with no screen on "main", Escape opens the settings dialog (front-end screens).
    }
    else
    {
        static constexpr KeyCode ORDER[] = {
            KeyCode::D,          KeyCode::X,       KeyCode::Space,
            KeyCode::Delete,     KeyCode::Return,  KeyCode::LeftArrow,
            KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::DownArrow};
        for (KeyCode key : ORDER)
        {
            if (keys.IsReleased(key))
            {
                UiStackManager::OnKeyPress(key, main);
                break;
            }
        }
    }
    if (keys.IsReleased(KeyCode::Escape))
    {
        UiStackManager::OnKeyPress(KeyCode::Escape, main);
    }
}

} // namespace game
