#include "effects/items/armor/DeathMask.h"

#include "audio/Sounds.h"
#include "effects/items/ActionSupport.h"
#include "effects/items/recharge/DurabilitySupport.h"
#include "effects/items/weapons/WeaponSupport.h"
#include "presenters/ActionViews.h"

namespace game
{

DeathMask::DeathMask() = default;

DeathMask::~DeathMask() = default;

void DeathMask::OnHealed()
{
    if (!weapons::IsInBelt(GetTile()))
    {
        return;
    }
    weapons::RestoreOne(GetTile());
    actions::SyncTileView(GetTile());
    ActionViews::Get().PlaySound(Sounds::BUFF_RESTORE_DURABILITY);
}

} // namespace game
