#include "effects/base/selectors/TargetTypeEnemiesNotInTopRow.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "effects/base/selectors/TargetTypeTilesNotInTopRow.h"
#include "model/Tile.h"

namespace game
{

TargetTypeEnemiesNotInTopRow::TargetTypeEnemiesNotInTopRow() = default;

TargetTypeEnemiesNotInTopRow::~TargetTypeEnemiesNotInTopRow() = default;

Effect::TileList TargetTypeEnemiesNotInTopRow::ValidTargets() const
{
    return selection::Where(TargetTypeTilesNotInTopRow().ValidTargets(),
                            [](const game::Tile& tile) { return tile.AsMonster() != nullptr; });
}

} // namespace game
