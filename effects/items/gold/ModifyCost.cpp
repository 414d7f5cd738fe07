#include "effects/items/gold/ModifyCost.h"

#include "effects/items/ActionSupport.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"

namespace game
{

ModifyCost::ModifyCost()
{
    ModifyCostFunc = [](int cost, game::Tile* tile)
    {
        const bool isRaised = CurrentRun::Dungeon() != nullptr && tile != nullptr && !tile->IsCurse;
        return isRaised ? cost + 1 : cost;
    };
}

ModifyCost::~ModifyCost() = default;

void ModifyCost::OnAddedToDungeon(game::Tile* tile)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (tile == nullptr || tile != GetTile() || dungeon == nullptr || dungeon->Board == nullptr)
    {
        return;
    }
    for (const auto& boardTile : dungeon->Board->Tiles)
    {
        actions::SyncTileView(boardTile.get());
    }
}

} // namespace game
