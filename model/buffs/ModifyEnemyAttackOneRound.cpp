#include "model/buffs/ModifyEnemyAttackOneRound.h"

#include "engine/json/ObjectMapping.h"

namespace game
{

ModifyEnemyAttackOneRound::ModifyEnemyAttackOneRound()
{
    Id = "ModifyEnemyAttackOneRound";
}

ModifyEnemyAttackOneRound::ModifyEnemyAttackOneRound(int delta) : ModifyEnemyAttackOneRound()
{
    Delta = delta;
}

void ModifyEnemyAttackOneRound::Describe(engine::ObjectMapper& mapper)
{
    Buff::Describe(mapper);
    mapper.Field("Delta", Delta);
}

} // namespace game
