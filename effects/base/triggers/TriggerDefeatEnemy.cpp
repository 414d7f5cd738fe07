#include "effects/base/triggers/TriggerDefeatEnemy.h"

#include "engine/json/ObjectMapping.h"
#include "model/Monster.h"
#include "rules/DungeonUtil.h"
#include "rules/ExhaustedItemManager.h"

#include <utility>

namespace game
{

TriggerDefeatEnemy::TriggerDefeatEnemy() = default;

TriggerDefeatEnemy::TriggerDefeatEnemy(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

TriggerDefeatEnemy::TriggerDefeatEnemy(std::shared_ptr<Effect> onTriggerEffect,
                                       bool triggerPassively)
    : TriggerEffect(std::move(onTriggerEffect)), TriggerPassively(triggerPassively)
{
}

TriggerDefeatEnemy::~TriggerDefeatEnemy() = default;

void TriggerDefeatEnemy::Describe(engine::ObjectMapper& mapper)
{
    TriggerEffect::Describe(mapper);
    mapper.Field("TriggerPassively", TriggerPassively);
}

void TriggerDefeatEnemy::OnMonsterDeath(Monster* monster)
{
    if (OnTriggerEffect == nullptr || DungeonUtil::IsCurrentDungeonCompleted())
    {
        return;
    }
    if (!TriggerPassively && !ExhaustedItemManager::Instance().Contains(GetTile()))
    {
        return;
    }
    Fire(monster);
}

} // namespace game
