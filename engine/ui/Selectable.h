#pragma once

#include "engine/Component.h"

namespace engine
{

// The base of the controls: whether the player can use it. A control is interactable when its
// own flag is on and no enabled canvas group above it turns interaction off; one that is not
// ignores the pointer, though code can still set its value.
class Selectable : public Component
{
public:
    bool IsInteractable() const;
    bool IsInteractableSelf() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }

private:
    bool _isInteractable = true;
};

} // namespace engine
