#include "effects/base/composites/ApplyNTimes.h"

#include "engine/json/ObjectMapping.h"
#include "model/CurrentRun.h"

#include <utility>

namespace game
{

ApplyNTimes::ApplyNTimes() = default;

ApplyNTimes::ApplyNTimes(int times, std::shared_ptr<Effect> effect)
    : TriggerEffect(std::move(effect)), _times(times)
{
}

ApplyNTimes::~ApplyNTimes() = default;

void ApplyNTimes::Describe(engine::ObjectMapper& mapper)
{
    TriggerEffect::Describe(mapper);
    mapper.Field("_times", _times);
    mapper.Field("_current", _current);
}

void ApplyNTimes::Apply()
{
    Apply(nullptr);
}

bool ApplyNTimes::Apply(game::Tile* target)
{
    if (_current >= _times || !GiveChildTile())
    {
        return false;
    }
    ++_current;
    ApplyWithTarget(OnTriggerEffect.get(), target);
    return true;
}

bool ApplyNTimes::CanThisTileActivate(game::Tile* tile) const
{
    return tile != nullptr || _current < _times || CurrentRun::Dungeon() == nullptr;
}

} // namespace game
