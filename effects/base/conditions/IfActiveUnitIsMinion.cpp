#include "effects/base/conditions/IfActiveUnitIsMinion.h"

#include "effects/base/EffectContext.h"

#include <utility>

namespace game
{

IfActiveUnitIsMinion::IfActiveUnitIsMinion() = default;

IfActiveUnitIsMinion::IfActiveUnitIsMinion(std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect))
{
}

IfActiveUnitIsMinion::~IfActiveUnitIsMinion() = default;

void IfActiveUnitIsMinion::Apply()
{
    if (GiveChildTile() && IsActiveUnitAMinion())
    {
        OnTriggerEffect->Apply();
    }
}

} // namespace game
