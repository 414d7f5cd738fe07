#include "rules/processors/StoutProcessor.h"

#include "core/Stat.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"

namespace game
{

void StoutProcessor::OnDungeonStart()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    Stat* hp = dungeon != nullptr && dungeon->Hero != nullptr ? dungeon->Hero->GetHp() : nullptr;
    if (hp != nullptr)
    {
        hp->UpdateBonusMax(MAX_HP_BONUS);
        hp->SetToMax();
    }
}

} // namespace game
