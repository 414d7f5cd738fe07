#include "effects/base/triggers/WhenBuffAppliedToHero.h"

#include "engine/json/ObjectMapping.h"
#include "model/Buff.h"

#include <utility>

namespace game
{

WhenBuffAppliedToHero::WhenBuffAppliedToHero() = default;

WhenBuffAppliedToHero::WhenBuffAppliedToHero(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenBuffAppliedToHero::WhenBuffAppliedToHero(std::string buffId,
                                             std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect)), _buffId(std::move(buffId))
{
}

WhenBuffAppliedToHero::~WhenBuffAppliedToHero() = default;

void WhenBuffAppliedToHero::Describe(engine::ObjectMapper& mapper)
{
    TriggerEffect::Describe(mapper);
    mapper.Field("_buffId", _buffId);
}

void WhenBuffAppliedToHero::OnBuffAppliedToHero(Hero* /*hero*/, Buff* buff)
{
    if (_buffId.empty() || (buff != nullptr && buff->Id == _buffId))
    {
        FirePlain();
    }
}

} // namespace game
