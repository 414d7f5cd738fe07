#include "effects/items/armor/Snowshoes.h"

#include "effects/items/ActionSupport.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/Tile.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace game
{

Snowshoes::Snowshoes()
{
    // The callback lives inside this effect, which cannot be copied, so it never outlives it.
    OnBuffAppliedToMonsterAction = [this](Monster*, Buff*) { actions::SyncTileView(GetTile()); };
}

Snowshoes::~Snowshoes() = default;

int Snowshoes::ModifyCost(game::Tile* tileToCheck, int cost) const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (tileToCheck == nullptr || tileToCheck != GetTile() || dungeon == nullptr ||
        dungeon->Board == nullptr || !dungeon->AreInitialTasksCompleted)
    {
        return cost;
    }
    std::vector<std::shared_ptr<game::Tile>> seen = dungeon->Board->TilesInColumn(tileToCheck);
    for (const auto& tile : dungeon->Board->TilesInRow(tileToCheck))
    {
        if (std::find(seen.begin(), seen.end(), tile) == seen.end())
        {
            seen.push_back(tile);
        }
    }
    const auto frozen = std::count_if(seen.begin(), seen.end(),
                                      [](const auto& tile)
                                      {
                                          const Monster* monster =
                                              tile != nullptr ? tile->AsMonster() : nullptr;
                                          return monster != nullptr && monster->IsFrozen();
                                      });
    return cost - static_cast<int>(frozen);
}

} // namespace game
