#include "effects/base/conditions/IfOpponentHasBuff.h"

#include "effects/base/EffectContext.h"
#include "engine/json/ObjectMapping.h"
#include "model/Monster.h"

#include <utility>

namespace game
{

IfOpponentHasBuff::IfOpponentHasBuff() = default;

IfOpponentHasBuff::IfOpponentHasBuff(std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect))
{
}

IfOpponentHasBuff::IfOpponentHasBuff(std::string id, std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect)), _buffId(std::move(id))
{
}

IfOpponentHasBuff::~IfOpponentHasBuff() = default;

void IfOpponentHasBuff::Describe(engine::ObjectMapper& mapper)
{
    TriggerEffect::Describe(mapper);
    mapper.Field("_buffId", _buffId);
}

bool IfOpponentHasBuff::IsConditionMet() const
{
    const Monster* monster = BattleMonsterOf(ProviderOf(GetTile()));
    return monster != nullptr && monster->HasBuff(_buffId);
}

} // namespace game
