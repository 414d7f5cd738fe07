#include "effects/base/triggers/WhenOtherTileInRowAcquired.h"

#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "model/Board.h"
#include "model/Tile.h"
#include "rules/TileUtil.h"

#include <algorithm>
#include <utility>

namespace game
{

WhenOtherTileInRowAcquired::WhenOtherTileInRowAcquired() = default;

WhenOtherTileInRowAcquired::WhenOtherTileInRowAcquired(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenOtherTileInRowAcquired::~WhenOtherTileInRowAcquired() = default;

void WhenOtherTileInRowAcquired::OnOtherTileAcquired(game::Tile* tile)
{
    game::Tile* own = GetTile();
    if (tile == nullptr || own == nullptr || tile == own || TileUtil::IsTombstone(tile))
    {
        return;
    }
    if (tile->Id == TOXIC_BLOOD && own->Id == TOXIC_BLOOD)
    {
        return;
    }
    const Provider* provider = ProviderOf(own);
    const Board* board = provider != nullptr ? provider->GetBoard() : nullptr;
    if (board == nullptr)
    {
        return;
    }
    const auto row = board->TilesInRow(own);
    const bool inRow = std::any_of(row.begin(), row.end(),
                                   [tile](const auto& cell) { return cell.get() == tile; });
    if (inRow)
    {
        FirePlain();
    }
}

} // namespace game
