#include "effects/base/filters/BlessingFilter.h"

#include "model/Tile.h"

namespace game
{

bool BlessingFilter::Filter(Tile* tile) const
{
    return tile != nullptr && tile->IsBlessing;
}

} // namespace game
