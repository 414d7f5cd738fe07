#include "effects/abilities/modifiers/IncreaseStartingMaxDeckSize.h"

#include "engine/json/ObjectMapping.h"

namespace game
{

IncreaseStartingMaxDeckSize::IncreaseStartingMaxDeckSize() = default;

IncreaseStartingMaxDeckSize::IncreaseStartingMaxDeckSize(int extraSlots) : ExtraSlots(extraSlots) {}

IncreaseStartingMaxDeckSize::~IncreaseStartingMaxDeckSize() = default;

void IncreaseStartingMaxDeckSize::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("ExtraSlots", ExtraSlots);
}

int IncreaseStartingMaxDeckSize::ModifyMaxDeckSize(int maxDeckSize) const
{
    return maxDeckSize + ExtraSlots;
}

} // namespace game
