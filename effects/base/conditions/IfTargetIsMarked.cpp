#include "effects/base/conditions/IfTargetIsMarked.h"

#include "model/Monster.h"

#include <utility>

namespace game
{

IfTargetIsMarked::IfTargetIsMarked() = default;

IfTargetIsMarked::IfTargetIsMarked(std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect))
{
}

IfTargetIsMarked::~IfTargetIsMarked() = default;

int IfTargetIsMarked::ModifyDirectDamage(game::Tile* tile, int damage, Monster* target) const
{
    if (target == nullptr || !IsMarked(target) || !GiveChildTile())
    {
        return damage;
    }
    return OnTriggerEffect->ModifyDirectDamage(tile, damage, target);
}

bool IfTargetIsMarked::IsMarked(const game::Tile* target)
{
    const Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    return monster != nullptr && monster->HasBuff(MARKED);
}

bool IfTargetIsMarked::Apply(game::Tile* target)
{
    if (target == nullptr || !GiveChildTile() || !(IsMarked(target)))
    {
        return false;
    }
    ApplyWithTarget(OnTriggerEffect.get(), target);
    return true;
}

} // namespace game
