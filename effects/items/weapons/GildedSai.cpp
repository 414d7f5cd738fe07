#include "effects/items/weapons/GildedSai.h"

#include "effects/items/ActionSupport.h"
#include "engine/Guid.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "model/TileExt.h"
#include "rules/TileUtil.h"

namespace game
{

GildedSai::GildedSai() = default;

GildedSai::~GildedSai() = default;

void GildedSai::OnThisTileAcquired()
{
    Tile* tile = GetTile();
    if (tile == nullptr)
    {
        return;
    }
    if (!tile->IsSpawned)
    {
        // The twin is marked as made, so that taking it brings no third sai.
        if (auto twin = TileExt::Clone(tile))
        {
            // A tile of its own beside the sai in the belt.
            twin->Guid = engine::NewGuid();
            twin->IsSpawned = true;
            TileUtil::AcquireTile(twin, true, true);
        }
    }
    actions::SyncTileView(tile);
}

int GildedSai::DamageAmount() const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr ? dungeon->Gold : 0;
}

std::string GildedSai::PrimaryAttributeString() const
{
    return std::to_string(DamageAmount());
}

} // namespace game
