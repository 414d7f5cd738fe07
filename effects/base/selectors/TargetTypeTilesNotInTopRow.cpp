#include "effects/base/selectors/TargetTypeTilesNotInTopRow.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "model/Board.h"
#include "model/Tile.h"

#include <algorithm>

namespace game
{

TargetTypeTilesNotInTopRow::TargetTypeTilesNotInTopRow() = default;

TargetTypeTilesNotInTopRow::~TargetTypeTilesNotInTopRow() = default;

Effect::TileList TargetTypeTilesNotInTopRow::ValidTargets() const
{
    const Board* board = selection::DungeonBoard();
    if (board == nullptr)
    {
        return {};
    }
    const auto top = board->TopRow();
    return selection::OnBoardWhere(board,
                                   [&top](const game::Tile& tile)
                                   {
                                       return std::none_of(top.begin(), top.end(),
                                                           [&tile](const auto& held)
                                                           { return held.get() == &tile; });
                                   });
}

} // namespace game
