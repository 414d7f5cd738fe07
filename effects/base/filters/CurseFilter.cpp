#include "effects/base/filters/CurseFilter.h"

#include "model/Tile.h"

namespace game
{

bool CurseFilter::Filter(Tile* tile) const
{
    return tile != nullptr && tile->IsCurse;
}

} // namespace game
