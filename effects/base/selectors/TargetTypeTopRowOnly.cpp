#include "effects/base/selectors/TargetTypeTopRowOnly.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "model/Board.h"
#include "model/Tile.h"

namespace game
{

TargetTypeTopRowOnly::TargetTypeTopRowOnly() : RefusingSelector(OnArrival::RedrawTile) {}

TargetTypeTopRowOnly::~TargetTypeTopRowOnly() = default;

Effect::TileList TargetTypeTopRowOnly::ValidTargets() const
{
    return selection::InCellsWhere(selection::DungeonBoard(), 0, Board::COLUMNS,
                                   [](const game::Tile& tile)
                                   { return tile.AsMonster() != nullptr && tile.CanBeTargeted(); });
}

} // namespace game
