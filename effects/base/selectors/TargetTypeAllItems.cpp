#include "effects/base/selectors/TargetTypeAllItems.h"

#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"

namespace game
{

TargetTypeAllItems::TargetTypeAllItems() = default;

TargetTypeAllItems::~TargetTypeAllItems() = default;

Effect::TileList TargetTypeAllItems::ValidTargets() const
{
    const Provider* provider = ProviderOf(GetTile());
    const Board* board = provider != nullptr ? provider->GetBoard() : nullptr;
    if (board == nullptr)
    {
        return {};
    }
    TileList targets;
    for (const auto& tile : board->SafeNonNullTiles())
    {
        if (tile->AsItem() != nullptr && tile->CanBeTargeted())
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

bool TargetTypeAllItems::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return !ValidTargets().empty();
}

std::string TargetTypeAllItems::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS;
}

} // namespace game
