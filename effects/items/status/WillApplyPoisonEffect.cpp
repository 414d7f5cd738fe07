#include "effects/items/status/WillApplyPoisonEffect.h"

#include "engine/json/ObjectMapping.h"

namespace game
{

WillApplyPoisonEffect::WillApplyPoisonEffect() = default;

WillApplyPoisonEffect::WillApplyPoisonEffect(int amount) : Amount(amount) {}

WillApplyPoisonEffect::~WillApplyPoisonEffect() = default;

void WillApplyPoisonEffect::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("Amount", Amount);
}

int WillApplyPoisonEffect::WillApplyPoison() const
{
    return Amount + 1;
}

} // namespace game
