#include "effects/items/recharge/RechargeCounter.h"

#include "audio/Sounds.h"
#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Effect.h"
#include "presenters/ActionViews.h"

namespace game
{

void RechargeCounter::Describe(engine::ObjectMapper& mapper, const char* usableName,
                               const char* targetName, const char* countName)
{
    mapper.Field(usableName, isUsable);
    mapper.Field(targetName, target);
    mapper.Field(countName, count);
}

void RechargeCounter::Recharge(Effect& owner)
{
    ActionViews::Get().PlaySound(Sounds::BUFF_RECHARGE);
    isUsable = true;
    if (!keepsCountOnRecharge)
    {
        count = 0;
    }
    Effect::NotifyTileRecharged(owner.GetTile());
    actions::SyncTileView(owner.GetTile());
}

void RechargeCounter::MakeUnusable(Effect& owner)
{
    isUsable = false;
    actions::SyncTileView(owner.GetTile());
}

void RechargeCounter::MakeUnusableWithDeselection(Effect& owner, Belt* belt)
{
    MakeUnusable(owner);
    actions::Deselect(owner.GetTile(), belt);
}

bool RechargeCounter::CountOne(Effect& owner, bool mustBeExact)
{
    if (isUsable)
    {
        return false;
    }
    ++count;
    if (mustBeExact ? count == target : count >= target)
    {
        Recharge(owner);
    }
    return true;
}

} // namespace game
