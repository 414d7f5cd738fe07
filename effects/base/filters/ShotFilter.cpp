#include "effects/base/filters/ShotFilter.h"

#include "model/Tile.h"

namespace game
{

bool ShotFilter::Filter(Tile* tile) const
{
    return tile != nullptr && tile->isShot;
}

} // namespace game
