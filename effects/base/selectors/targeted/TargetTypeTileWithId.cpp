#include "effects/base/selectors/targeted/TargetTypeTileWithId.h"

#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "model/ViewSync.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"

#include <utility>

namespace game
{

TargetedEffect::TargetTypeTileWithId::TargetTypeTileWithId() = default;

TargetedEffect::TargetTypeTileWithId::TargetTypeTileWithId(std::string tileId)
    : TileId(std::move(tileId))
{
}

TargetedEffect::TargetTypeTileWithId::~TargetTypeTileWithId() = default;

void TargetedEffect::TargetTypeTileWithId::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("TileId", TileId);
}

Effect::TileList TargetedEffect::TargetTypeTileWithId::ValidTargets() const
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
        if (tile->Id == TileId)
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

bool TargetedEffect::TargetTypeTileWithId::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return !ValidTargets().empty();
}

std::string TargetedEffect::TargetTypeTileWithId::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS;
}

void TargetedEffect::TargetTypeTileWithId::OnAddedToDungeon(game::Tile* /*tile*/)
{
    if (const game::Tile* own = GetTile())
    {
        SyncViewOf(*own);
    }
}

} // namespace game
