#include "effects/base/conditions/IfOpponentIsNonBoss.h"

#include "effects/base/EffectContext.h"
#include "model/Monster.h"

#include <utility>

namespace game
{

IfOpponentIsNonBoss::IfOpponentIsNonBoss() = default;

IfOpponentIsNonBoss::IfOpponentIsNonBoss(std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect))
{
}

IfOpponentIsNonBoss::~IfOpponentIsNonBoss() = default;

void IfOpponentIsNonBoss::Apply()
{
    Monster* monster = BattleMonsterOf(ProviderOf(GetTile()));
    if (monster != nullptr && !monster->IsBoss)
    {
        Fire(monster);
    }
}

} // namespace game
