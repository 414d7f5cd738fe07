#include "rules/processors/ScrappyProcessor.h"

#include "core/Stat.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "rules/TileUtil.h"

namespace game
{

void ScrappyProcessor::OnDungeonStart()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    Stat* hp = dungeon != nullptr && dungeon->Hero != nullptr ? dungeon->Hero->GetHp() : nullptr;
    if (hp != nullptr)
    {
        hp->UpdateBonusMax(MAX_HP_BONUS);
        hp->SetToMax();
    }
}

int ScrappyProcessor::AdjustHpGainFromDiscard(int hp, Tile* selectedTile)
{
    return TileUtil::IsTombstone(selectedTile) ? hp : hp + DISCARD_HP_BONUS;
}

} // namespace game
