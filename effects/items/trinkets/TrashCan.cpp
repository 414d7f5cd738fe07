#include "effects/items/trinkets/TrashCan.h"

#include "effects/abilities/GlobalStatListener.h"
#include "effects/base/EffectContext.h"
#include "effects/base/filters/TrashCanFilter.h"
#include "model/Tile.h"
#include "rules/DungeonUtil.h"
#include "text/strings/Errors.h"

namespace game
{

TrashCan::TrashCan() = default;

TrashCan::~TrashCan() = default;

bool TrashCan::CanThisTileActivate(game::Tile* /*tile*/) const
{
    const GlobalStatListener* listener = DungeonUtil::GlobalStatListener(ProviderOf(GetTile()));
    if (listener == nullptr)
    {
        return false;
    }
    for (const auto& tile : listener->DiscardedTileList)
    {
        if (tile != nullptr && tile->Id != TrashCanFilter::TRASH_CAN)
        {
            return true;
        }
    }
    return false;
}

std::string TrashCan::GetCantActivateReason() const
{
    return StringResource::Errors::YOU_MUST_HAVE_DISCARDED_TILES;
}

} // namespace game
