#include "effects/abilities/prestige/ModifyHealthFromDiscarding.h"

#include "engine/json/ObjectMapping.h"

namespace game
{

ModifyHealthFromDiscarding::ModifyHealthFromDiscarding()
{
    AdjustHealthRecoveryFromDiscarding = [this](int health, Tile*) { return health + _amount; };
}

ModifyHealthFromDiscarding::ModifyHealthFromDiscarding(int amount) : ModifyHealthFromDiscarding()
{
    _amount = amount;
}

ModifyHealthFromDiscarding::~ModifyHealthFromDiscarding() = default;

void ModifyHealthFromDiscarding::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_amount", _amount);
}

} // namespace game
