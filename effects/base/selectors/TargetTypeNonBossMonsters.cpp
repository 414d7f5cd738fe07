#include "effects/base/selectors/TargetTypeNonBossMonsters.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "model/Monster.h"
#include "model/Tile.h"

namespace game
{

TargetTypeNonBossMonsters::TargetTypeNonBossMonsters() = default;

TargetTypeNonBossMonsters::~TargetTypeNonBossMonsters() = default;

Effect::TileList TargetTypeNonBossMonsters::ValidTargets() const
{
    return selection::OnBoardWhere(selection::DungeonBoard(),
                                   [](const game::Tile& tile)
                                   {
                                       const Monster* monster = tile.AsMonster();
                                       return monster != nullptr && !monster->IsBoss &&
                                              tile.CanBeTargeted();
                                   });
}

} // namespace game
