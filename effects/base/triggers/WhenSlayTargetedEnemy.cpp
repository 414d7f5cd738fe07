#include "effects/base/triggers/WhenSlayTargetedEnemy.h"

#include "model/Monster.h"

#include <utility>

namespace game
{

WhenSlayTargetedEnemy::WhenSlayTargetedEnemy() = default;

WhenSlayTargetedEnemy::WhenSlayTargetedEnemy(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenSlayTargetedEnemy::~WhenSlayTargetedEnemy() = default;

bool WhenSlayTargetedEnemy::Apply(game::Tile* target)
{
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    if (monster == nullptr)
    {
        return false;
    }
    if (monster->CurrentHp() == 0)
    {
        Fire(target);
    }
    return true;
}

} // namespace game
