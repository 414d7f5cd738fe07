#pragma once

#include "engine/Keyboard.h"

namespace engine
{
class SceneObject;
}

namespace game
{

// A screen that can sit on a UI stack: dialogs, full screens and tutorial steps. The stack
// tells it when it gains or loses focus and when it is dismissed, and hands it the keys
// released while it is on top of the focused channel. A screen that goes away leaves every stack
// it was on, so no stack ever points at a freed screen.
class StackableUi
{
public:
    StackableUi() = default;
    StackableUi(const StackableUi&) = default;
    StackableUi& operator=(const StackableUi&) = default;
    virtual ~StackableUi();

    virtual void OnDismiss() = 0;
    virtual void OnGainFocus() = 0;
    virtual void OnLoseFocus() = 0;
    // Whether the cancel key may close this screen.
    virtual bool IsDismissable() = 0;
    // Whether the cancel key's handling pops this screen after forwarding the key to it.
    virtual bool PopAutomaticallyOnDismiss() = 0;
    // The scene object that shows the screen, or none.
    virtual engine::SceneObject* GetGameObject() = 0;
    virtual void OnKeyPress(engine::KeyCode keyCode) = 0;
};

} // namespace game
