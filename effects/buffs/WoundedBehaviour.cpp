#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "model/Unit.h"
#include "model/buffs/Wounded.h"
#include "rules/ActiveHeroManager.h"
#include "text/strings/Buffs.h"
#include "text/strings/Errors.h"

#include <algorithm>

namespace game
{

Wounded::Wounded()
{
    Id = "Wounded";
    IsStackable = false;
    Name = StringResource::Buffs::WOUNDED;
    Description = StringResource::Buffs::WOUNDED_DESCRIPTION;
}

std::string Wounded::CantActivateReason() const
{
    return StringResource::Errors::WOUNDED;
}

void Wounded::AfterHeal(int amount)
{
    if (amount > 0)
    {
        Remove();
    }
}

bool Wounded::CanTileActivate(Tile* tile) const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const Belt* belt = dungeon != nullptr ? dungeon->Belt.get() : nullptr;
    if (belt == nullptr || belt->IsTileSelected(tile))
    {
        return true;
    }
    Unit* active = ActiveHeroManager::Instance().ActiveUnit;
    const Tile* activeTile = active != nullptr ? active->AsTile() : nullptr;
    if (activeTile != nullptr && activeTile->AsMinion() != nullptr)
    {
        return true;
    }
    const auto selected = belt->SafeActiveTiles();
    return std::none_of(selected.begin(), selected.end(),
                        [](const auto& other) { return other->AsMinion() == nullptr; });
}

} // namespace game
