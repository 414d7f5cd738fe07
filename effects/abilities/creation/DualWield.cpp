#include "effects/abilities/creation/DualWield.h"

#include "core/Timeline.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/Board.h"
#include "model/Item.h"
#include "model/TileExt.h"
#include "rules/TileUtil.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tasks/AddTileToBeltTask.h"
#include "text/strings/Errors.h"

#include <memory>

namespace game
{

DualWield::DualWield() = default;

DualWield::~DualWield() = default;

bool DualWield::Apply(game::Tile* target)
{
    if (target == nullptr)
    {
        return false;
    }
    Timeline& timeline = Timeline::Instance();
    timeline.QueueAction(
        std::make_shared<AddTileToBeltFromBoardTask>(target->shared_from_this(), true));
    // The copy is made now, before the weapon has moved.
    if (std::shared_ptr<game::Tile> copy = TileExt::Clone(target))
    {
        timeline.QueueAction(std::make_shared<AddTileToBeltTask>(copy, true, true));
    }
    return true;
}

Effect::TileList DualWield::ValidTargets() const
{
    const Board* board = abilities::BoardOf(GetTile());
    TileList weapons;
    if (board == nullptr)
    {
        return weapons;
    }
    for (const auto& tile : board->AllItems())
    {
        const Item* item = tile->AsItem();
        if (TileUtil::IsWeapon(item) && item->GetAdjustedGoldCost() <= MAX_COST)
        {
            weapons.push_back(tile);
        }
    }
    return weapons;
}

bool DualWield::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return !ValidTargets().empty();
}

std::string DualWield::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS_ABILITY;
}

} // namespace game
