#include "effects/items/board/BoardActionSupport.h"

#include "core/GlobalProvider.h"
#include "core/Provider.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"

namespace game::boardactions
{

Provider& ContextOf(const Tile* tile)
{
    if (tile != nullptr && tile->Provider != nullptr)
    {
        return *tile->Provider;
    }
    return GlobalProvider::Provider();
}

DungeonState* DungeonOf(const Tile* tile)
{
    DungeonState* dungeon = ContextOf(tile).Dungeon();
    return dungeon != nullptr ? dungeon : CurrentRun::Dungeon();
}

Board* BoardOf(const Tile* tile)
{
    DungeonState* dungeon = DungeonOf(tile);
    return dungeon != nullptr ? dungeon->Board.get() : nullptr;
}

int CellOf(const Tile* tile, const Board* board)
{
    if (tile == nullptr || board == nullptr || board->Tiles.empty())
    {
        return -1;
    }
    return board->IndexOfTile(tile);
}

} // namespace game::boardactions
