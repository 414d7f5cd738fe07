#include "tasks/SelectTileInBeltTask.h"

#include "model/Belt.h"
#include "model/Tile.h"

namespace game
{

void SelectTileInBeltTask::Execute(Tile* tile, Belt* belt, bool /*forceSelection*/)
{
    if (tile == nullptr || belt == nullptr)
    {
        return;
    }
    const int slot = belt->IndexOfTile(tile);
    if (slot < 0)
    {
        return;
    }
    const auto held = belt->TileAt(slot);
    if (belt->IsTileSelected(tile))
    {
        belt->SelectTile(held, false);
        held->DeactivateEffects();
        return;
    }
    // TODO: with forceSelection a refused tile shows its reason as a toast, with the HUD; the
    // hero's buffs join the check with the belt rules.
    if (!held->CanTileActivate())
    {
        return;
    }
    belt->SelectTile(held, true);
    held->ActivateEffects();
}

} // namespace game
