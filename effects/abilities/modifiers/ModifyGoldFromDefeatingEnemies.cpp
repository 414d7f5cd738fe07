#include "effects/abilities/modifiers/ModifyGoldFromDefeatingEnemies.h"

#include "engine/json/ObjectMapping.h"

namespace game
{

ModifyGoldFromDefeatingEnemies::ModifyGoldFromDefeatingEnemies()
{
    AdjustGoldCostFromDefeatingMonsters = [this](int gold) { return gold + Delta; };
}

ModifyGoldFromDefeatingEnemies::ModifyGoldFromDefeatingEnemies(int delta)
    : ModifyGoldFromDefeatingEnemies()
{
    Delta = delta;
}

ModifyGoldFromDefeatingEnemies::~ModifyGoldFromDefeatingEnemies() = default;

void ModifyGoldFromDefeatingEnemies::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("Delta", Delta);
}

} // namespace game
