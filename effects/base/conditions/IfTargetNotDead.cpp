#include "effects/base/conditions/IfTargetNotDead.h"

#include "model/Monster.h"

#include <utility>

namespace game
{

IfTargetNotDead::IfTargetNotDead() = default;

IfTargetNotDead::IfTargetNotDead(std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect))
{
}

IfTargetNotDead::~IfTargetNotDead() = default;

bool IfTargetNotDead::Apply(game::Tile* target)
{
    if (target == nullptr || !GiveChildTile() ||
        !(target->AsMonster() != nullptr && target->AsMonster()->CurrentHp() != 0))
    {
        return false;
    }
    ApplyWithTarget(OnTriggerEffect.get(), target);
    return true;
}

} // namespace game
