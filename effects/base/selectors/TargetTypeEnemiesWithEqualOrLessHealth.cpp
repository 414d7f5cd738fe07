#include "effects/base/selectors/TargetTypeEnemiesWithEqualOrLessHealth.h"

#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/Tile.h"

namespace game
{

TargetTypeEnemiesWithEqualOrLessHealth::TargetTypeEnemiesWithEqualOrLessHealth() = default;

TargetTypeEnemiesWithEqualOrLessHealth::TargetTypeEnemiesWithEqualOrLessHealth(int thisHpOrLess)
    : ThisHpOrLess(thisHpOrLess)
{
}

TargetTypeEnemiesWithEqualOrLessHealth::~TargetTypeEnemiesWithEqualOrLessHealth() = default;

void TargetTypeEnemiesWithEqualOrLessHealth::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("ThisHpOrLess", ThisHpOrLess);
}

Effect::TileList TargetTypeEnemiesWithEqualOrLessHealth::ValidTargets() const
{
    TileList targets;
    for (const auto& tile : TargetTypeAllMonsters().ValidTargets())
    {
        if (tile->AsMonster()->CurrentHp() <= ThisHpOrLess)
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

} // namespace game
