#include "effects/items/weapons/IcicleDagger.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/items/recharge/DurabilitySupport.h"
#include "effects/items/weapons/WeaponSupport.h"
#include "model/Buff.h"
#include "presenters/ActionViews.h"

namespace game
{

IcicleDagger::IcicleDagger()
{
    OnBuffAppliedToMonsterAction = [this](Monster* /*monster*/, Buff* buff)
    {
        if (buff == nullptr || buff->Id != "Frozen" || !weapons::IsInBelt(GetTile()))
        {
            return;
        }
        weapons::RestoreOne(GetTile());
        ActionViews::Get().PlaySound(Sounds::BUFF_RESTORE_DURABILITY);
        weapons::ShowFx(*this, EffectsAssets::UPGRADE);
    };
}

IcicleDagger::~IcicleDagger() = default;

} // namespace game
