#include "model/buffs/ModifyHealing.h"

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

} // namespace game
