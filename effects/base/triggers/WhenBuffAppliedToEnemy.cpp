#include "effects/base/triggers/WhenBuffAppliedToEnemy.h"

#include "engine/json/ObjectMapping.h"
#include "model/Buff.h"
#include "model/Monster.h"

#include <algorithm>
#include <utility>

namespace game
{

WhenBuffAppliedToEnemy::WhenBuffAppliedToEnemy()
{
    Listen();
}

WhenBuffAppliedToEnemy::WhenBuffAppliedToEnemy(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
    Listen();
}

WhenBuffAppliedToEnemy::WhenBuffAppliedToEnemy(std::string buffId,
                                               std::shared_ptr<Effect> onTriggerEffect)
    : WhenBuffAppliedToEnemy(std::move(onTriggerEffect))
{
    BuffId = std::move(buffId);
}

WhenBuffAppliedToEnemy::WhenBuffAppliedToEnemy(std::vector<std::string> buffIds,
                                               std::shared_ptr<Effect> onTriggerEffect)
    : WhenBuffAppliedToEnemy(std::move(onTriggerEffect))
{
    BuffIds = std::move(buffIds);
}

WhenBuffAppliedToEnemy::~WhenBuffAppliedToEnemy() = default;

void WhenBuffAppliedToEnemy::Describe(engine::ObjectMapper& mapper)
{
    TriggerEffect::Describe(mapper);
    mapper.Field("BuffId", BuffId);
    mapper.Field("BuffIds", BuffIds);
}

void WhenBuffAppliedToEnemy::Listen()
{
    OnBuffAppliedToMonsterAction = [this](Monster* monster, Buff* buff)
    {
        if (OnTriggerEffect == nullptr || buff == nullptr)
        {
            return;
        }
        const bool hasIds = !BuffId.empty() || BuffIds.has_value();
        const bool matches = buff->Id == BuffId ||
                             (BuffIds.has_value() && std::find(BuffIds->begin(), BuffIds->end(),
                                                               buff->Id) != BuffIds->end());
        if (hasIds && matches)
        {
            Fire(monster);
        }
    };
}

} // namespace game
