#include "tasks/ClearBeltTask.h"

#include "model/Belt.h"
#include "model/Tile.h"
#include "presenters/BeltPresenter.h"
#include "tasks/SelectTileInBeltTask.h"

#include <memory>

namespace game
{

ClearBeltTask::ClearBeltTask(Belt* belt) : _belt(belt) {}

void ClearBeltTask::Play()
{
    Execute(_belt);
    NotifyCompletion();
}

void ClearBeltTask::Execute(Belt* belt)
{
    if (belt == nullptr)
    {
        return;
    }
    for (int slot = 0; slot < Belt::SLOT_COUNT; ++slot)
    {
        const std::shared_ptr<Tile> tile = belt->TileAt(slot);
        if (tile == nullptr)
        {
            continue;
        }
        SelectTileInBeltTask::Execute(tile.get(), belt, false);
        BeltPresenter::Get().HideTileView(*tile);
        belt->SetTileAt(slot, nullptr);
    }
}

} // namespace game
