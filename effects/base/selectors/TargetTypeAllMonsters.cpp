#include "effects/base/selectors/TargetTypeAllMonsters.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "model/Tile.h"

namespace game
{

TargetTypeAllMonsters::TargetTypeAllMonsters() = default;

TargetTypeAllMonsters::~TargetTypeAllMonsters() = default;

Effect::TileList TargetTypeAllMonsters::ValidTargets() const
{
    return selection::OnBoardWhere(selection::DungeonBoard(), [](const game::Tile& tile)
                                   { return tile.AsMonster() != nullptr && tile.CanBeTargeted(); });
}

} // namespace game
