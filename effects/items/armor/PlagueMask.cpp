#include "effects/items/armor/PlagueMask.h"

#include "core/Timeline.h"
#include "effects/items/ActionSupport.h"
#include "model/Belt.h"
#include "model/Catalogue.h"
#include "model/Tile.h"
#include "rules/TileUtil.h"
#include "tasks/AddTileToBeltTask.h"

#include <memory>

namespace game
{

PlagueMask::PlagueMask() = default;

PlagueMask::~PlagueMask() = default;

void PlagueMask::OnThisTileAcquired()
{
    const Belt* belt = actions::DungeonBelt();
    const game::Tile* mask = GetTile();
    if (belt == nullptr || mask == nullptr)
    {
        return;
    }
    // The slots stay empty until the queued additions play, so each empty slot gets one vial.
    for (int slot = 0; slot < Belt::SLOT_COUNT; ++slot)
    {
        if (belt->TileAt(slot) != nullptr)
        {
            continue;
        }
        std::shared_ptr<game::Tile> potion = Catalogue::Get().TileById(POTION_ID, mask->Provider);
        if (potion == nullptr)
        {
            return;
        }
        potion->IsSpawned = true;
        TileUtil::AddViewToTile(potion);
        Timeline::Instance().QueueAction(std::make_shared<AddTileToBeltTask>(potion, true, true));
    }
}

} // namespace game
