#include "effects/abilities/bosses/Collector.h"

#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "model/ViewSync.h"
#include "text/strings/Errors.h"

namespace game
{

Collector::Collector()
{
    IsNotSelectableReason = StringResource::Errors::EXILE_NOT_SELECTABLE;
    IsSelectable = [this] { return IsAlone(); };
    OnTileSpawnedAction = [this](game::Tile* tile) { OnTileSpawned(tile); };
}

Collector::~Collector() = default;

bool Collector::IsAlone() const
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr && dungeon->Board != nullptr &&
           dungeon->Board->AllMonsters().size() == 1;
}

bool Collector::IsTargetable() const
{
    return IsAlone();
}

void Collector::OnTileSpawned(game::Tile* /*tile*/)
{
    if (const Tile* exile = GetTile())
    {
        SyncViewOf(*exile);
    }
}

} // namespace game
