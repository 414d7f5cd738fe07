/*
 * Restores its own tile with RestoreOne and plays a sound when another tile is discarded.
 */
#include "effects/items/PotionOfRehydration.h"

#include "audio/Sounds.h"
#include "effects/items/ActionViews.h"
#include "effects/items/DurabilitySupport.h"
#include "effects/items/WeaponSupport.h"
#include "rules/TileUtil.h"

namespace game
{

PotionOfRehydration::PotionOfRehydration() = default;

PotionOfRehydration::~PotionOfRehydration() = default;

void PotionOfRehydration::OnTileDiscarded(game::Tile* tile)
{
    // Its own discard, tombstones and discards made while it is outside the belt do not count.
    // Null is tested first, before the tile reaches IsTombstone.
    if (tile == nullptr || tile == GetTile() || TileUtil::IsTombstone(tile) ||
        !weapons::IsInBelt(GetTile()))
    {
        return;
    }
    weapons::RestoreOne(GetTile());
    ActionViews::Get().PlaySound(Sounds::BUFF_RESTORE_DURABILITY);
}

} // namespace game
