#include "effects/base/selectors/TargetTypeUnmarkedEnemy.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "model/Monster.h"
#include "model/Tile.h"

namespace game
{

TargetTypeUnmarkedEnemy::TargetTypeUnmarkedEnemy() = default;

TargetTypeUnmarkedEnemy::~TargetTypeUnmarkedEnemy() = default;

Effect::TileList TargetTypeUnmarkedEnemy::ValidTargets() const
{
    return selection::Where(TargetTypeAllMonsters().ValidTargets(), [](const game::Tile& tile)
                            { return !tile.AsMonster()->HasBuff("Marked"); });
}

} // namespace game
