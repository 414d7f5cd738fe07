#include "effects/base/filters/ItemOrAbilityFilter.h"

#include "model/Tile.h"

namespace game
{

bool ItemOrAbilityFilter::Filter(Tile* tile) const
{
    return tile != nullptr && (tile->AsItem() != nullptr || tile->AsAbility() != nullptr);
}

} // namespace game
