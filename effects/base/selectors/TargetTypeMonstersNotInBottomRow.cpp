#include "effects/base/selectors/TargetTypeMonstersNotInBottomRow.h"

#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "model/ViewSync.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"

namespace game
{

TargetTypeMonstersNotInBottomRow::TargetTypeMonstersNotInBottomRow() = default;

TargetTypeMonstersNotInBottomRow::~TargetTypeMonstersNotInBottomRow() = default;

Effect::TileList TargetTypeMonstersNotInBottomRow::ValidTargets() const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const Board* board = dungeon != nullptr ? dungeon->Board.get() : nullptr;
    if (board == nullptr)
    {
        return {};
    }
    TileList targets;
    for (int cell = 0; cell <= 5 && cell < static_cast<int>(board->Tiles.size()); ++cell)
    {
        const auto& tile = board->Tiles[static_cast<std::size_t>(cell)];
        if (tile != nullptr && tile->AsMonster() != nullptr && tile->CanBeTargeted())
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

bool TargetTypeMonstersNotInBottomRow::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return !ValidTargets().empty();
}

std::string TargetTypeMonstersNotInBottomRow::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS;
}

void TargetTypeMonstersNotInBottomRow::OnAddedToDungeon(game::Tile* /*tile*/)
{
    if (const game::Tile* own = GetTile())
    {
        SyncViewOf(*own);
    }
}

} // namespace game
