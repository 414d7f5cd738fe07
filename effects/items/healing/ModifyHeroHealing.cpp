#include "effects/items/healing/ModifyHeroHealing.h"

#include "engine/json/ObjectMapping.h"
#include "rules/SafeMath.h"

#include <algorithm>

namespace game
{

ModifyHeroHealing::ModifyHeroHealing()
{
    AdjustHealthRecoveryFromDiscarding = [this](int health, game::Tile* /*tile*/)
    { return SafeMath::Add(health, Amount); };
}

ModifyHeroHealing::ModifyHeroHealing(int amount) : ModifyHeroHealing()
{
    Amount = amount;
}

ModifyHeroHealing::~ModifyHeroHealing() = default;

void ModifyHeroHealing::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("Amount", Amount);
}

int ModifyHeroHealing::ModifyHealAmount(Provider* /*context*/, int amount) const
{
    return std::max(0, SafeMath::Add(amount, Amount));
}

} // namespace game
