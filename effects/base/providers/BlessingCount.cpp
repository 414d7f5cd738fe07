#include "effects/base/providers/BlessingCount.h"

#include "core/GlobalProvider.h"
#include "model/Board.h"
#include "model/Tile.h"

#include <algorithm>

namespace game
{

int BlessingCount::Value() const
{
    const Board* board = GlobalProvider::Provider().GetBoard();
    if (board == nullptr)
    {
        return 0;
    }
    const auto cells = board->SafeNonNullTiles();
    return static_cast<int>(std::count_if(cells.begin(), cells.end(),
                                          [](const auto& tile) { return tile->IsBlessing; }));
}

} // namespace game
