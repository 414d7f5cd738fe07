#include "effects/abilities/prestige/MonsterMaxHpBooster.h"

#include "core/Stat.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/ViewSync.h"

#include <memory>
#include <vector>

namespace game
{

MonsterMaxHpBooster::MonsterMaxHpBooster()
{
    DungeonStartedAction = [this] { OnDungeonStart(); };
}

MonsterMaxHpBooster::~MonsterMaxHpBooster() = default;

void MonsterMaxHpBooster::OnDungeonStart()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    std::vector<std::shared_ptr<Tile>> tiles;
    if (dungeon->Board != nullptr)
    {
        tiles = dungeon->Board->SafeNonNullTiles();
    }
    const auto deck = dungeon->DungeonDeck.Cards();
    tiles.insert(tiles.end(), deck.begin(), deck.end());
    for (const auto& tile : tiles)
    {
        Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr;
        if (monster != nullptr && monster->GetHp() != nullptr)
        {
            monster->GetHp()->UpdateBonusMax(1);
            monster->GetHp()->SetToMax();
            SyncViewOf(*monster);
        }
    }
}

} // namespace game
