#include "effects/items/board/RemoveThis.h"

#include "core/Timeline.h"
#include "effects/base/EffectContext.h"
#include "effects/items/ActionSupport.h"
#include "effects/items/board/BoardActionSupport.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "tasks/RemoveTileFromBoardTask.h"
#include "tasks/RemoveTileInBeltTask.h"

#include <memory>

namespace game
{

RemoveThis::RemoveThis() = default;

RemoveThis::~RemoveThis() = default;

void RemoveThis::Apply()
{
    Tile* tile = GetTile();
    if (tile == nullptr)
    {
        return;
    }
    const std::shared_ptr<Tile> keep = KeepAlive(tile);
    Belt* belt = actions::BeltFor(tile);
    if (belt != nullptr)
    {
        const int slot = belt->IndexOfTile(tile);
        if (slot >= 0)
        {
            RemoveTileInBeltTask::Execute(belt, slot);
        }
    }
    Board* board = boardactions::BoardOf(tile);
    if (boardactions::CellOf(tile, board) >= 0)
    {
        auto removal = std::make_shared<RemoveTileFromBoardTask>(keep, board, true, true);
        removal->SetChannel(timelineChannel);
        Timeline::Instance().QueueAction(removal);
    }
}

} // namespace game
