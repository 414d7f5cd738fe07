#include "effects/items/weapons/OracleRod.h"

#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"

#include <algorithm>

namespace game
{

OracleRod::OracleRod() = default;

OracleRod::~OracleRod() = default;

int OracleRod::ModifyCost(game::Tile* tileToCheck, int cost) const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Board == nullptr || tileToCheck == nullptr ||
        tileToCheck != GetTile())
    {
        return cost;
    }
    int afflicted = 0;
    for (const auto& tile : dungeon->Board->AllMonsters())
    {
        const Monster* monster = tile->AsMonster();
        if (monster->IsBurned() || monster->IsFrozen())
        {
            ++afflicted;
        }
    }
    return std::max(0, cost - afflicted);
}

} // namespace game
