#include "effects/abilities/prestige/MaxDeckSize.h"

#include "engine/json/ObjectMapping.h"

namespace game
{

MaxDeckSize::MaxDeckSize() = default;

MaxDeckSize::MaxDeckSize(int delta) : _delta(delta) {}

MaxDeckSize::~MaxDeckSize() = default;

void MaxDeckSize::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_delta", _delta);
}

int MaxDeckSize::ModifyMaxDeckSize(int maxDeckSize) const
{
    return maxDeckSize + _delta;
}

} // namespace game
