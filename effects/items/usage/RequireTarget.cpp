#include "effects/items/usage/RequireTarget.h"

#include "effects/items/ActionSupport.h"
#include "model/Tile.h"
#include "text/strings/Errors.h"

namespace game
{

RequireTarget::RequireTarget() = default;

RequireTarget::~RequireTarget() = default;

bool RequireTarget::CanThisTileActivate(game::Tile* tile) const
{
    const game::Tile* own = GetTile();
    if (own == nullptr || tile != own)
    {
        return true;
    }
    return !own->GetValidTargets().empty();
}

std::string RequireTarget::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS;
}

void RequireTarget::OnAddedToDungeon(game::Tile* /*tile*/)
{
    actions::SyncTileView(GetTile());
}

} // namespace game
