#include "effects/base/selectors/targeted/TargetTypeNonBossMonsters.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "model/Monster.h"
#include "model/Tile.h"

namespace game
{

TargetedEffect::TargetTypeNonBossMonsters::TargetTypeNonBossMonsters() = default;

TargetedEffect::TargetTypeNonBossMonsters::~TargetTypeNonBossMonsters() = default;

Effect::TileList TargetedEffect::TargetTypeNonBossMonsters::ValidTargets() const
{
    return selection::OnBoardWhere(selection::DungeonBoard(),
                                   [](const game::Tile& tile)
                                   {
                                       const Monster* monster = tile.AsMonster();
                                       return monster != nullptr && !monster->IsBoss;
                                   });
}

} // namespace game
