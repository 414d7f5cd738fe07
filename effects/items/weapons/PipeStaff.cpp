#include "effects/items/weapons/PipeStaff.h"

#include "audio/Sounds.h"
#include "effects/items/recharge/DurabilitySupport.h"
#include "effects/items/weapons/WeaponSupport.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"

namespace game
{

PipeStaff::PipeStaff() = default;

PipeStaff::~PipeStaff() = default;

void PipeStaff::OnOtherTileAcquired(game::Tile* tile)
{
    if (tile == nullptr || tile->AsAbility() == nullptr || !weapons::IsInBelt(GetTile()))
    {
        return;
    }
    weapons::RestoreOne(GetTile());
    ActionViews::Get().PlaySound(Sounds::BUFF_RESTORE_DURABILITY);
}

} // namespace game
