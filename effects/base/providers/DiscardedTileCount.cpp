#include "effects/base/providers/DiscardedTileCount.h"

#include "core/GlobalProvider.h"
#include "effects/abilities/GlobalStatListener.h"
#include "model/Tile.h"
#include "rules/DungeonUtil.h"

#include <algorithm>
#include <set>
#include <string>

namespace game
{

ValueProvider::DiscardedTileCount::DiscardedTileCount() = default;

ValueProvider::DiscardedTileCount::DiscardedTileCount(game::Tile* attachedTile)
    : AttachedTile(attachedTile)
{
}

ValueProvider::DiscardedTileCount::~DiscardedTileCount() = default;

int ValueProvider::DiscardedTileCount::Value() const
{
    const Provider* provider = AttachedTile != nullptr && AttachedTile->Provider != nullptr
                                   ? AttachedTile->Provider
                                   : &GlobalProvider::Provider();
    const GlobalStatListener* listener = DungeonUtil::GlobalStatListener(provider);
    return listener != nullptr ? listener->TilesDiscarded : 0;
}

} // namespace game
