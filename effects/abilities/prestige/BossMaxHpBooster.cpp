#include "effects/abilities/prestige/BossMaxHpBooster.h"

#include "core/Stat.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/ViewSync.h"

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
            hp.UpdateBonusMax(static_cast<int>(static_cast<float>(hp.Max()) * 0.2f));
            hp.SetToMax();
            SyncViewOf(*monster);
        }
    }
}

} // namespace game
