#include "ui/dungeon/BeltItemTapListener.h"

#include "audio/Sounds.h"
#include "core/Timeline.h"
#include "core/View.h"
#include "engine/SceneObject.h"
#include "model/Belt.h"
#include "model/Item.h"
#include "model/Tile.h"
#include "rules/BeltManager.h"
#include "tasks/SelectTileInBeltTask.h"

namespace game
{

void BeltItemTapListener::OnPointerClick(const engine::PointerEventData& /*event*/)
{
    Tap();
}

std::string BeltItemTapListener::EquipSound(const Tile& tile, bool selecting)
{
    if (tile.AsMinion() != nullptr)
    {
        return {};
    }
    if (!selecting)
    {
        return Sounds::COMBAT_UNEQUIP_ITEM;
    }
    if (tile.CustomEquipSound.has_value())
    {
        return *tile.CustomEquipSound;
    }
    const Item* item = tile.AsItem();
    if (item != nullptr && item->ItemType == ItemType::Potion)
    {
        return Sounds::EQUIP_POTION;
    }
    return Sounds::COMBAT_EQUIP_ITEM;
}

void BeltItemTapListener::Tap()
{
    Belt* belt = BeltManager::Instance().CurrentBelt();
    const View* view = Object().GetComponent<View>();
    auto* tile = view != nullptr ? dynamic_cast<Tile*>(view->Data()) : nullptr;
    if (belt == nullptr || tile == nullptr)
    {
        return;
    }
    const bool wasSelected = belt->IsTileSelected(tile);
    auto task = std::make_shared<SelectTileInBeltTask>(tile->shared_from_this(), belt, true);
    const std::weak_ptr<SelectTileInBeltTask> queued = task;
    Timeline::Instance().QueueAction(std::move(task));
    // On an idle timeline the selection has run inside the queueing and the belt tells the
    // outcome (a refused selection sounds as putting away). On a busy one it has not run yet:
    // the sound follows the toggle asked for, not the state before the tap.
    const bool hasRun = queued.expired() || Timeline::Instance().QueuedEventCount() == 0;
    const bool selecting = hasRun ? belt->IsTileSelected(tile) : !wasSelected;
    const std::string sound = EquipSound(*tile, selecting);
    if (!sound.empty())
    {
        Sounds::PlaySound(sound);
    }
}

} // namespace game
