#include "effects/items/belt/AcquireOnSpawn.h"

#include "core/Timeline.h"
#include "effects/base/EffectContext.h"
#include "model/Tile.h"
#include "tasks/AddTileToBeltFromBoardTask.h"

#include <memory>

namespace game
{

AcquireOnSpawn::AcquireOnSpawn() = default;

AcquireOnSpawn::~AcquireOnSpawn() = default;

void AcquireOnSpawn::OnTileAttached()
{
    if (GetTile() != nullptr)
    {
        GetTile()->IsAcquireOnSpawn = true;
    }
}

void AcquireOnSpawn::OnAddedToDungeon(game::Tile* tile)
{
    if (tile != nullptr && tile == GetTile())
    {
        Timeline::Instance().QueueAction(
            std::make_shared<AddTileToBeltFromBoardTask>(KeepAlive(tile), true));
    }
}

} // namespace game
