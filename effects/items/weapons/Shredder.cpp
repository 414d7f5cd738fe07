#include "effects/items/weapons/Shredder.h"

#include "engine/Guid.h"
#include "model/Tile.h"
#include "model/TileExt.h"
#include "rules/TileUtil.h"

#include <memory>

namespace game
{

Shredder::Shredder() = default;

Shredder::~Shredder() = default;

void Shredder::OnThisTileAcquired()
{
    const game::Tile* own = GetTile();
    if (own == nullptr || own->IsSpawned)
    {
        return;
    }
    std::shared_ptr<game::Tile> copy = TileExt::Clone(own);
    if (copy == nullptr)
    {
        return;
    }
    // A tile of its own beside the original in the belt.
    copy->Guid = engine::NewGuid();
    copy->IsSpawned = true;
    TileUtil::AcquireTile(copy, true, true);
}

} // namespace game
