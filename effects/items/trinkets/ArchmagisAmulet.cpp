#include "effects/items/trinkets/ArchmagisAmulet.h"

#include "core/Timeline.h"
#include "effects/base/EffectContext.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "text/strings/Errors.h"

#include <memory>

namespace game
{

ArchmagisAmulet::ArchmagisAmulet() = default;

ArchmagisAmulet::~ArchmagisAmulet() = default;

Effect::TileList ArchmagisAmulet::ValidTargets() const
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Board == nullptr)
    {
        return {};
    }
    return dungeon->Board->AllAbilities();
}

bool ArchmagisAmulet::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return !ValidTargets().empty();
}

std::string ArchmagisAmulet::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS_ITEM;
}

bool ArchmagisAmulet::Apply(game::Tile* target)
{
    if (target == nullptr || target->AsAbility() == nullptr)
    {
        return false;
    }
    Timeline::Instance().QueueAction(
        std::make_shared<AddTileToBeltFromBoardTask>(KeepAlive(target), true));
    return true;
}

} // namespace game
