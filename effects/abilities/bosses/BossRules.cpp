#include "effects/abilities/bosses/BossRules.h"

#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"

namespace game::bosses
{

int CountInBelt(std::string_view tileId)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Belt == nullptr)
    {
        return 0;
    }
    int count = 0;
    for (const auto& tile : dungeon->Belt->SafeNonNullTiles())
    {
        if (tile->Id == tileId)
        {
            ++count;
        }
    }
    return count;
}

} // namespace game::bosses
