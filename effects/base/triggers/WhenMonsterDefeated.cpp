#include "effects/base/triggers/WhenMonsterDefeated.h"

#include <utility>

namespace game
{

WhenMonsterDefeated::WhenMonsterDefeated() = default;

WhenMonsterDefeated::WhenMonsterDefeated(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenMonsterDefeated::~WhenMonsterDefeated() = default;

void WhenMonsterDefeated::OnMonsterDeath(Monster* /*monster*/)
{
    FirePlain();
}

} // namespace game
