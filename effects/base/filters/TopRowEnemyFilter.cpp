#include "effects/base/filters/TopRowEnemyFilter.h"

#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"

namespace game
{

bool TopRowEnemyFilter::Filter(Tile* tile) const
{
    if (tile == nullptr || tile->AsMonster() == nullptr)
    {
        return false;
    }
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Board == nullptr)
    {
        return false;
    }
    for (const auto& cell : dungeon->Board->TopRow())
    {
        if (cell.get() == tile)
        {
            return true;
        }
    }
    return false;
}

} // namespace game
