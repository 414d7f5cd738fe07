#include "ui/dungeon/PointerAnswers.h"

#include "core/UiStackManager.h"
#include "core/View.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "model/Belt.h"
#include "model/Tile.h"
#include "rules/BeltManager.h"
#include "ui/dungeon/BeltItemTapListener.h"
#include "ui/dungeon/SelectTileOnBoardBehavior.h"
#include "ui/dungeon/TileTargetBehavior.h"

namespace game
{

bool PointerAnswers::WouldActOnClick(const engine::SceneObject& object)
{
    if (!object.IsActiveInHierarchy())
    {
        return false;
    }
    // A target's pick comes first: while the marker is on, the board tap ignores the view.
    if (const auto* target = object.GetComponent<TileTargetBehavior>())
    {
        return target->IsActiveAndEnabled() && target->Targeted.HasSubscribers();
    }
    if (const auto* tap = object.GetComponent<SelectTileOnBoardBehavior>())
    {
        return tap->WouldActOnClick();
    }
    if (const auto* belt = object.GetComponent<BeltItemTapListener>())
    {
        const Belt* current = BeltManager::Instance().CurrentBelt();
        const View* view = object.GetComponent<View>();
        const auto* tile = view != nullptr ? dynamic_cast<const Tile*>(view->Data()) : nullptr;
        return belt->IsActiveAndEnabled() && current != nullptr && tile != nullptr &&
               current->ContainsTile(tile);
    }
    if (const auto* button = object.GetComponentInChildren<engine::Button>())
    {
        if (!button->IsActiveAndEnabled() || !button->IsInteractable())
        {
            return false;
        }
        const engine::SceneObject& control = button->Object();
        return UiStackManager::TapOwner(control) == nullptr || UiStackManager::MayTap(control);
    }
    return false;
}

} // namespace game
