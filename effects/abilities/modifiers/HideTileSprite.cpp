#include "effects/abilities/modifiers/HideTileSprite.h"

#include "core/View.h"
#include "model/Ability.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Item.h"
#include "model/Tile.h"
#include "presenters/UnidentifiedLook.h"
#include "rules/TileUtil.h"
#include "text/strings/Challenge.h"

#include <algorithm>

namespace game
{

HideTileSprite::HideTileSprite() = default;

HideTileSprite::~HideTileSprite() = default;

bool HideTileSprite::IsTileUnidentified(const Tile* tile)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (tile == nullptr || dungeon == nullptr || TileUtil::IsTombstone(tile))
    {
        return false;
    }
    if (dungeon->Board != nullptr)
    {
        const auto& cells = dungeon->Board->Tiles;
        if (std::any_of(cells.begin(), cells.end(),
                        [tile](const auto& cell) { return cell.get() == tile; }))
        {
            return true;
        }
    }
    const auto& cards = dungeon->DungeonDeck.CardsReadOnly();
    return std::any_of(cards.begin(), cards.end(),
                       [tile](const auto& card)
                       { return card != nullptr && card->Guid == tile->Guid; });
}

std::string HideTileSprite::GetTileName(Tile* tile) const
{
    if (!IsTileUnidentified(tile))
    {
        return {};
    }
    if (tile->AsItem() != nullptr)
    {
        return StringResource::Challenge::UnidentifiedItem;
    }
    if (tile->AsAbility() != nullptr)
    {
        return StringResource::Challenge::UnidentifiedAbility;
    }
    return {};
}

std::string HideTileSprite::GetTileDescription(Tile* tile) const
{
    return IsTileUnidentified(tile) ? StringResource::Challenge::UnidentifiedDescription
                                    : std::string();
}

void HideTileSprite::ModifyTileView(View* view)
{
    auto* look = dynamic_cast<UnidentifiedLook*>(view);
    if (look == nullptr || !IsTileUnidentified(dynamic_cast<Tile*>(view->Data())))
    {
        return;
    }
    look->ShowUnidentified();
}

} // namespace game
