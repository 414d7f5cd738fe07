/*
 * Works out whether a control can be used from its own flag and the canvas groups up its parent
 * chain.
 */
#include "engine/ui/Selectable.h"

#include "engine/SceneObject.h"
#include "engine/render/CanvasGroup.h"

namespace engine
{

bool Selectable::IsInteractable() const
{
    if (!_isInteractable)
    {
        return false;
    }
    // Starts at the control's own object, so a group there counts too.
    for (const SceneObject* object = &Object(); object != nullptr; object = object->Parent())
    {
        const auto* group = object->GetComponent<CanvasGroup>();
        if (group != nullptr && group->IsActiveAndEnabled() && !group->IsInteractable())
        {
            return false;
        }
    }
    return true;
}

} // namespace engine
