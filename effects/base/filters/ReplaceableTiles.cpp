#include "effects/base/filters/ReplaceableTiles.h"

#include "model/Tile.h"

namespace game
{

bool ReplaceableTiles::Filter(Tile* tile) const
{
    return tile != nullptr && tile->IsReplaceable;
}

} // namespace game
