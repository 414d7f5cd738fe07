#include "effects/base/selectors/BottomMostEnemies.h"

#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"

namespace game
{

BottomMostEnemies::BottomMostEnemies() = default;

BottomMostEnemies::~BottomMostEnemies() = default;

Effect::TileList BottomMostEnemies::ValidTargets() const
{
    const Provider* provider = ProviderOf(GetTile());
    const Board* board = provider != nullptr ? provider->GetBoard() : nullptr;
    if (board == nullptr)
    {
        return {};
    }
    TileList targets;
    for (int x = 0; x < Board::COLUMNS; ++x)
    {
        for (int y = 2; y >= 0; --y)
        {
            const auto cell = static_cast<std::size_t>(x + Board::COLUMNS * y);
            if (cell < board->Tiles.size() && board->Tiles[cell] != nullptr &&
                board->Tiles[cell]->AsMonster() != nullptr)
            {
                targets.push_back(board->Tiles[cell]);
                break;
            }
        }
    }
    return targets;
}

} // namespace game
