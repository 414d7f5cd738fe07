#include "effects/base/selectors/TargetTypeNonBossMonsters.h"

#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"

namespace game
{

TargetTypeNonBossMonsters::TargetTypeNonBossMonsters() = default;

TargetTypeNonBossMonsters::~TargetTypeNonBossMonsters() = default;

Effect::TileList TargetTypeNonBossMonsters::ValidTargets() const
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
        if (tile->AsMonster() != nullptr && !tile->AsMonster()->IsBoss && tile->CanBeTargeted())
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

bool TargetTypeNonBossMonsters::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return !ValidTargets().empty();
}

std::string TargetTypeNonBossMonsters::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS;
}

} // namespace game
