#include "effects/base/selectors/TargetTypeEnemiesWithEqualOrLessHealth.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "engine/json/ObjectMapping.h"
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
    return selection::Where(TargetTypeAllMonsters().ValidTargets(), [this](const game::Tile& tile)
                            { return tile.AsMonster()->CurrentHp() <= ThisHpOrLess; });
}

} // namespace game
