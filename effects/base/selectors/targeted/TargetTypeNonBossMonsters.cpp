#include "effects/base/selectors/targeted/TargetTypeNonBossMonsters.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "model/BattleState.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "text/strings/Errors.h"

#include <algorithm>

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

bool TargetedEffect::TargetTypeNonBossMonsters::CanThisTileActivate(game::Tile* /*tile*/) const
{
    const TileList targets = ValidTargets();
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Battle != nullptr)
    {
        const Monster* fought = dungeon->Battle->Monster;
        return std::any_of(targets.begin(), targets.end(),
                           [fought](const auto& tile) { return tile.get() == fought; });
    }
    return !targets.empty();
}

std::string TargetedEffect::TargetTypeNonBossMonsters::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS_ABILITY;
}

} // namespace game
