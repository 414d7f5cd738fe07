#include "model/buffs/ModifyHealing.h"

#include "engine/json/ObjectMapping.h"

namespace game
{

ModifyHealing::ModifyHealing()
{
    Id = "ModifyHealing";
    SetLevel(99);
}

ModifyHealing::ModifyHealing(int amount) : ModifyHealing()
{
    Amount = amount;
}

void ModifyHealing::Describe(engine::ObjectMapper& mapper)
{
    Buff::Describe(mapper);
    mapper.Field("Amount", Amount);
}

} // namespace game
