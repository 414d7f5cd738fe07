#include "effects/base/selectors/CursesOnBoard.h"

#include "core/GlobalProvider.h"
#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"

namespace game
{

CursesOnBoard::CursesOnBoard() = default;

CursesOnBoard::~CursesOnBoard() = default;

Effect::TileList CursesOnBoard::ValidTargets() const
{
    const Provider* provider = ProviderOf(GetTile());
    if (provider == nullptr)
    {
        provider = &GlobalProvider::Provider();
    }
    const Board* board = provider->GetBoard();
    if (board == nullptr)
    {
        return {};
    }
    TileList targets;
    for (const auto& tile : board->SafeNonNullTiles())
    {
        if (tile->IsCurse)
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

} // namespace game
