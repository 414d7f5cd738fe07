#include "model/buffs/ModifyEnemyAttackOneRound.h"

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

} // namespace game
