#include "model/buffs/RangerMonsterAttackBuff.h"

#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "model/Unit.h"

namespace game
{

RangerMonsterAttackBuff::RangerMonsterAttackBuff()
{
    Id = "RangerMonsterAttackBuff";
}

int RangerMonsterAttackBuff::FlatDamageDealt() const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    Unit* unit = GetUnit();
    const Tile* tile = unit != nullptr ? unit->AsTile() : nullptr;
    if (dungeon == nullptr || dungeon->Board == nullptr || tile == nullptr)
    {
        return 0;
    }
    const int index = dungeon->Board->IndexOfTile(tile);
    return index >= 2 * Board::COLUMNS ? BOTTOM_ROW_BONUS : 0;
}

} // namespace game
