#include "effects/base/conditions/IsActiveInBelt.h"

#include "effects/base/EffectContext.h"
#include "model/Belt.h"

#include <utility>

namespace game
{

IsActiveInBelt::IsActiveInBelt() = default;

IsActiveInBelt::IsActiveInBelt(std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect))
{
}

IsActiveInBelt::~IsActiveInBelt() = default;

bool IsActiveInBelt::IsConditionMet() const
{
    const Belt* belt = BeltOf(GetTile());
    return belt != nullptr && belt->ContainsTile(GetTile());
}

} // namespace game
