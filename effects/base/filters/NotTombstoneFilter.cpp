#include "effects/base/filters/NotTombstoneFilter.h"

#include "rules/TileUtil.h"

namespace game
{

bool NotTombstoneFilter::Filter(Tile* tile) const
{
    return tile != nullptr && !TileUtil::IsTombstone(tile);
}

} // namespace game
