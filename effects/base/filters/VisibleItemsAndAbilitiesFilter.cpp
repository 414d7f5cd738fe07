#include "effects/base/filters/VisibleItemsAndAbilitiesFilter.h"

#include "core/GlobalProvider.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/Tile.h"

#include <utility>

namespace game
{

VisibleItemsAndAbilitiesFilter::VisibleItemsAndAbilitiesFilter() = default;

VisibleItemsAndAbilitiesFilter::VisibleItemsAndAbilitiesFilter(
    std::shared_ptr<TileFilter> subFilter)
    : SubFilter(std::move(subFilter))
{
}

VisibleItemsAndAbilitiesFilter::~VisibleItemsAndAbilitiesFilter() = default;

void VisibleItemsAndAbilitiesFilter::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("SubFilter", SubFilter);
}

bool VisibleItemsAndAbilitiesFilter::Filter(Tile* tile) const
{
    if (tile == nullptr || tile->AsMonster() != nullptr)
    {
        return false;
    }
    const Board* board = GlobalProvider::Provider().GetBoard();
    if (board == nullptr)
    {
        return false;
    }
    for (const auto& onBoard : board->SafeNonNullTiles())
    {
        if (onBoard->Id == tile->Id && onBoard->IsAcquireable &&
            (SubFilter == nullptr || SubFilter->Filter(onBoard.get())))
        {
            return true;
        }
    }
    return false;
}

} // namespace game
