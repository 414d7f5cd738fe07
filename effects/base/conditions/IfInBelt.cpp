#include "effects/base/conditions/IfInBelt.h"

#include "effects/base/EffectContext.h"
#include "model/Belt.h"

#include <utility>

namespace game
{

IfInBelt::IfInBelt() = default;

IfInBelt::IfInBelt(std::shared_ptr<Effect> triggerEffect) : TriggerEffect(std::move(triggerEffect))
{
}

IfInBelt::~IfInBelt() = default;

bool IfInBelt::IsConditionMet() const
{
    const Belt* belt = BeltOf(GetTile());
    return belt != nullptr && belt->ContainsTile(GetTile());
}

void IfInBelt::Apply()
{
    if (IsConditionMet())
    {
        FirePlain();
    }
}

bool IfInBelt::Apply(game::Tile* target)
{
    if (!IsConditionMet() || OnTriggerEffect == nullptr)
    {
        return false;
    }
    if (IRequiresTarget* targeted = OnTriggerEffect->AsRequiresTarget())
    {
        GiveChildTile();
        targeted->Apply(target);
    }
    else
    {
        Apply();
    }
    return true;
}

} // namespace game
