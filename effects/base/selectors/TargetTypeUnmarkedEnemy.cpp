#include "effects/base/selectors/TargetTypeUnmarkedEnemy.h"

#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/Tile.h"

namespace game
{

TargetTypeUnmarkedEnemy::TargetTypeUnmarkedEnemy() = default;

TargetTypeUnmarkedEnemy::~TargetTypeUnmarkedEnemy() = default;

Effect::TileList TargetTypeUnmarkedEnemy::ValidTargets() const
{
    TileList targets;
    for (const auto& tile : TargetTypeAllMonsters().ValidTargets())
    {
        if (!tile->AsMonster()->HasBuff("Marked"))
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

} // namespace game
