#include "effects/base/selectors/targeted/TargetTypeNonBossMonsters.h"

#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/Tile.h"

namespace game
{

TargetedEffect::TargetTypeNonBossMonsters::TargetTypeNonBossMonsters() = default;

TargetedEffect::TargetTypeNonBossMonsters::~TargetTypeNonBossMonsters() = default;

Effect::TileList TargetedEffect::TargetTypeNonBossMonsters::ValidTargets() const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const Board* board = dungeon != nullptr ? dungeon->Board.get() : nullptr;
    if (board == nullptr)
    {
        return {};
    }
    TileList targets;
    for (const auto& tile : board->SafeNonNullTiles())
    {
        if (tile->AsMonster() != nullptr && !tile->AsMonster()->IsBoss)
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

} // namespace game
