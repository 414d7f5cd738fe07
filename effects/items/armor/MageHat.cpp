#include "effects/items/armor/MageHat.h"

#include "audio/Sounds.h"
#include "core/Timeline.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "rules/TileUtil.h"
#include "tasks/SpawnNextTileTask.h"

#include <memory>

namespace game
{

MageHat::MageHat() = default;

MageHat::~MageHat() = default;

void MageHat::OnThisTileAcquired()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    const game::Tile* hat = GetTile();
    if (hat == nullptr || dungeon == nullptr || dungeon->Board == nullptr)
    {
        return;
    }
    for (const auto& tile : dungeon->Board->TilesInRow(hat))
    {
        if (tile != nullptr && tile->AsAbility() != nullptr)
        {
            TileUtil::DoSpawnCardWithFxSequence(tile);
        }
    }
    ActionViews::Get().PlaySound(Sounds::COMBAT_MEDITATE);
    Timeline::Instance().QueueAction(std::make_shared<SpawnNextTileTask>(
        &dungeon->DungeonDeck, dungeon->Board.get(), SpawnNextTileTask::EVERY_EMPTY_CELL, true));
}

} // namespace game
