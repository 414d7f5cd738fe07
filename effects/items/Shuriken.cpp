#include "effects/items/Shuriken.h"

#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "text/strings/Errors.h"

namespace game
{

Shuriken::Shuriken() = default;

Shuriken::~Shuriken() = default;

Effect::TileList Shuriken::ValidTargets() const
{
    TileList targets;
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Board == nullptr)
    {
        return targets;
    }
    for (const auto& tile : dungeon->Board->AllMonsters())
    {
        if (tile->CanBeTargeted() && tile->AsMonster()->Armor == 0)
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

bool Shuriken::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return !ValidTargets().empty();
}

std::string Shuriken::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS_ITEM;
}

} // namespace game
