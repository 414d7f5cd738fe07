#include "effects/base/filters/FilterItemsForHero.h"

#include "model/Tile.h"

namespace game
{

bool FilterItemsForHero::Filter(Tile* tile) const
{
    return tile != nullptr && tile->AsItem() != nullptr;
}

} // namespace game
