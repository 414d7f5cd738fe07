#include "effects/base/filters/NoTrapsFilter.h"

#include "model/Tile.h"

namespace game
{

bool NoTrapsFilter::Filter(Tile* tile) const
{
    return tile != nullptr && !(tile->AsItem() != nullptr && tile->isTrap);
}

} // namespace game
