#include "effects/base/composites/RepeatNTimes.h"

#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

RepeatNTimes::RepeatNTimes() = default;

RepeatNTimes::RepeatNTimes(int nTimes, std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect)), NTimes(nTimes)
{
}

RepeatNTimes::~RepeatNTimes() = default;

void RepeatNTimes::Describe(engine::ObjectMapper& mapper)
{
    TriggerEffect::Describe(mapper);
    mapper.Field("NTimes", NTimes);
}

void RepeatNTimes::Apply()
{
    Apply(nullptr);
}

bool RepeatNTimes::Apply(game::Tile* target)
{
    if (OnTriggerEffect == nullptr)
    {
        return false;
    }
    for (int pass = 0; pass < NTimes; ++pass)
    {
        Fire(target);
    }
    return true;
}

} // namespace game
