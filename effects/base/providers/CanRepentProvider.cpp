#include "effects/base/providers/CanRepentProvider.h"

#include "core/GlobalProvider.h"
#include "model/Board.h"
#include "model/Tile.h"

#include <algorithm>

namespace game
{

bool CanRepentProvider::Value() const
{
    const Board* board = GlobalProvider::Provider().GetBoard();
    if (board == nullptr)
    {
        return false;
    }
    const auto cells = board->SafeNonNullTiles();
    return std::any_of(cells.begin(), cells.end(), [](const auto& tile) { return tile->IsCurse; });
}

} // namespace game
