#include "effects/base/selectors/TargetTypeTopRowOnly.h"

#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "model/ViewSync.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"

namespace game
{

TargetTypeTopRowOnly::TargetTypeTopRowOnly() = default;

TargetTypeTopRowOnly::~TargetTypeTopRowOnly() = default;

Effect::TileList TargetTypeTopRowOnly::ValidTargets() const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const Board* board = dungeon != nullptr ? dungeon->Board.get() : nullptr;
    if (board == nullptr)
    {
        return {};
    }
    TileList targets;
    for (int cell = 0; cell <= 2 && cell < static_cast<int>(board->Tiles.size()); ++cell)
    {
        const auto& tile = board->Tiles[static_cast<std::size_t>(cell)];
        if (tile != nullptr && tile->AsMonster() != nullptr && tile->CanBeTargeted())
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

bool TargetTypeTopRowOnly::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return !ValidTargets().empty();
}

std::string TargetTypeTopRowOnly::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS;
}

void TargetTypeTopRowOnly::OnAddedToDungeon(game::Tile* /*tile*/)
{
    if (const game::Tile* own = GetTile())
    {
        SyncViewOf(*own);
    }
}

} // namespace game
