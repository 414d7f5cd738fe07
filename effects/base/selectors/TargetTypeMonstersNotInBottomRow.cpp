#include "effects/base/selectors/TargetTypeMonstersNotInBottomRow.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "model/Board.h"
#include "model/Tile.h"

namespace game
{

TargetTypeMonstersNotInBottomRow::TargetTypeMonstersNotInBottomRow()
    : RefusingSelector(OnArrival::RedrawTile)
{
}

TargetTypeMonstersNotInBottomRow::~TargetTypeMonstersNotInBottomRow() = default;

Effect::TileList TargetTypeMonstersNotInBottomRow::ValidTargets() const
{
    return selection::InCellsWhere(selection::DungeonBoard(), 0, 2 * Board::COLUMNS,
                                   [](const game::Tile& tile)
                                   { return tile.AsMonster() != nullptr && tile.CanBeTargeted(); });
}

} // namespace game
