#include "effects/base/selectors/RefusingSelector.h"

#include "model/Tile.h"
#include "model/ViewSync.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"

namespace game
{

RefusingSelector::RefusingSelector(OnArrival onArrival) : _onArrival(onArrival) {}

RefusingSelector::~RefusingSelector() = default;

bool RefusingSelector::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return !ValidTargets().empty();
}

std::string RefusingSelector::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS;
}

void RefusingSelector::OnAddedToDungeon(game::Tile* /*tile*/)
{
    if (_onArrival != OnArrival::RedrawTile)
    {
        return;
    }
    if (const game::Tile* own = GetTile())
    {
        SyncViewOf(*own);
    }
}

} // namespace game
