#include "effects/base/selectors/SelectorSupport.h"

#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"

#include <algorithm>

namespace game::selection
{

const Board* DungeonBoard()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr ? dungeon->Board.get() : nullptr;
}

const Board* BoardAround(const Tile* tile)
{
    const Provider* provider = ProviderOf(tile);
    return provider != nullptr ? provider->GetBoard() : nullptr;
}

Effect::TileList Where(const Effect::TileList& tiles, const Test& test)
{
    Effect::TileList kept;
    for (const auto& tile : tiles)
    {
        if (tile != nullptr && test(*tile))
        {
            kept.push_back(tile);
        }
    }
    return kept;
}

Effect::TileList OnBoardWhere(const Board* board, const Test& test)
{
    return board != nullptr ? Where(board->Tiles, test) : Effect::TileList{};
}

Effect::TileList InCellsWhere(const Board* board, int first, int end, const Test& test)
{
    if (board == nullptr)
    {
        return {};
    }
    const auto cells = static_cast<int>(board->Tiles.size());
    const auto from = board->Tiles.begin() + std::clamp(first, 0, cells);
    const auto to = board->Tiles.begin() + std::clamp(end, 0, cells);
    return Where(Effect::TileList(from, std::max(from, to)), test);
}

Effect::TileList InBeltWhere(const Tile* tile, const Test& test)
{
    const Belt* belt = BeltOf(tile);
    return belt != nullptr ? Where(belt->SafeNonNullTiles(), test) : Effect::TileList{};
}

} // namespace game::selection
