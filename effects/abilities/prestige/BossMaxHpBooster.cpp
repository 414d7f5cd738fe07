#include "effects/abilities/prestige/BossMaxHpBooster.h"

#include "core/Stat.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"

namespace game
{

BossMaxHpBooster::BossMaxHpBooster()
{
    DungeonStartedAction = [this] { OnDungeonStart(); };
}

BossMaxHpBooster::~BossMaxHpBooster() = default;

void BossMaxHpBooster::OnDungeonStart()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    for (const auto& card : dungeon->DungeonDeck.Cards())
    {
        Monster* monster = card != nullptr ? card->AsMonster() : nullptr;
        if (monster != nullptr && monster->IsBoss && monster->GetHp() != nullptr)
        {
            Stat& hp = *monster->GetHp();
            hp.UpdateBonusMax(hp.Max() / 5);
            hp.SetToMax();
        }
    }
}

} // namespace game
