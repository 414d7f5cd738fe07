#include "rules/processors/CrusaderProcessor.h"

#include "model/Attack.h"
#include "model/BattleState.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"

namespace game
{

int CrusaderProcessor::BonusHeroAttack()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const Hero* hero = dungeon != nullptr ? dungeon->Hero.get() : nullptr;
    if (hero == nullptr || hero->CurrentHp() != hero->MaxHp() || hero->HasBuff("Poison"))
    {
        return 0;
    }
    const Monster* monster = dungeon->Battle != nullptr ? dungeon->Battle->Monster : nullptr;
    const bool monsterIsQuick = monster != nullptr && monster->CurrentAttack != nullptr &&
                                monster->CurrentAttack->IsQuick();
    return monsterIsQuick ? 0 : 1;
}

} // namespace game
