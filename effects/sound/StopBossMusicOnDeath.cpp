#include "effects/sound/StopBossMusicOnDeath.h"

#include "model/Monster.h"

namespace game
{

MusicManager::StopBossMusicOnDeath::StopBossMusicOnDeath()
{
    OnMonsterDeathAction = [](Monster* monster)
    {
        if (monster != nullptr && monster->IsBoss)
        {
            MusicManager::Instance().SetStateBossDead();
        }
    };
}

} // namespace game
