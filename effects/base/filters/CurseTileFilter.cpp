#include "effects/base/filters/CurseTileFilter.h"

#include "model/Tile.h"

namespace game
{

bool CurseTileFilter::Filter(Tile* tile) const
{
    return tile != nullptr && tile->IsCurse;
}

} // namespace game
