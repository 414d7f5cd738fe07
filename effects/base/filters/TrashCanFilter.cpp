#include "effects/base/filters/TrashCanFilter.h"

#include "effects/abilities/GlobalStatListener.h"
#include "model/Tile.h"
#include "rules/DungeonUtil.h"

#include <algorithm>

namespace game
{

bool TrashCanFilter::Filter(Tile* tile) const
{
    if (tile == nullptr || tile->Id == TRASH_CAN)
    {
        return false;
    }
    const GlobalStatListener* listener = DungeonUtil::GlobalStatListener(tile->Provider);
    if (listener == nullptr)
    {
        return false;
    }
    const auto& discarded = listener->DiscardedTileList;
    return std::any_of(discarded.begin(), discarded.end(),
                       [tile](const auto& gone)
                       { return gone != nullptr && gone->Id == tile->Id; });
}

} // namespace game
