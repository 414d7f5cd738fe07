#include "effects/base/filters/FilterAnyAbility.h"

#include "model/Tile.h"

namespace game
{

bool FilterAnyAbility::Filter(Tile* tile) const
{
    return tile != nullptr && tile->AsAbility() != nullptr;
}

} // namespace game
