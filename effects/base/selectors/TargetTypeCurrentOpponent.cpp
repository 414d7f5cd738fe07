#include "effects/base/selectors/TargetTypeCurrentOpponent.h"

#include "effects/base/EffectContext.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/Tile.h"

namespace game
{

TargetTypeCurrentOpponent::TargetTypeCurrentOpponent() = default;

TargetTypeCurrentOpponent::~TargetTypeCurrentOpponent() = default;

Effect::TileList TargetTypeCurrentOpponent::ValidTargets() const
{
    Monster* monster = BattleMonsterOf(ProviderOf(GetTile()));
    if (monster == nullptr)
    {
        return {};
    }
    return TileList{KeepAlive(monster)};
}

} // namespace game
