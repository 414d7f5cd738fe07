#include "effects/base/conditions/ConditionTileActiveInBelt.h"

#include "effects/base/EffectContext.h"
#include "model/Belt.h"
#include "rules/ExhaustedItemManager.h"

#include <utility>

namespace game
{

ConditionTileActiveInBelt::ConditionTileActiveInBelt() = default;

ConditionTileActiveInBelt::ConditionTileActiveInBelt(std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect))
{
}

ConditionTileActiveInBelt::~ConditionTileActiveInBelt() = default;

bool ConditionTileActiveInBelt::IsConditionMet() const
{
    const Belt* belt = BeltOf(GetTile());
    return belt != nullptr && belt->IsTileSelected(GetTile());
}

void ConditionTileActiveInBelt::Apply()
{
    if (IsSelectedOrSpent())
    {
        FirePlain();
    }
}

bool ConditionTileActiveInBelt::Apply(game::Tile* target)
{
    if (!IsSelectedOrSpent() || !GiveChildTile())
    {
        return false;
    }
    if (IRequiresTarget* targeted = OnTriggerEffect->AsRequiresTarget())
    {
        targeted->Apply(target);
    }
    else
    {
        Apply();
    }
    return true;
}

bool ConditionTileActiveInBelt::IsSelectedOrSpent() const
{
    return IsConditionMet() || ExhaustedItemManager::Instance().Contains(GetTile());
}

} // namespace game
