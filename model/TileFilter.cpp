#include "model/TileFilter.h"

#include <utility>

namespace game
{

TilePredicate TileFilter::AsPredicate(std::shared_ptr<const TileFilter> filter)
{
    if (filter == nullptr)
    {
        return {};
    }
    return [filter = std::move(filter)](Tile* tile) { return filter->Filter(tile); };
}

} // namespace game
