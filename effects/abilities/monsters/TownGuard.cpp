#include "effects/abilities/monsters/TownGuard.h"

#include "effects/abilities/monsters/TraitSupport.h"
#include "text/strings/Errors.h"

namespace game
{

TownGuard::TownGuard()
{
    CantActivateReason = StringResource::Errors::TOWN_GUARD_NO_WEAPONS;
    CanBeltTileActivateWhileThisTileOnBoard = [](game::Tile* tile)
    { return !traits::IsWeapon(tile); };
}

TownGuard::~TownGuard() = default;

void TownGuard::OnAddedToDungeon(game::Tile* tile)
{
    if (tile != nullptr && tile == GetTile())
    {
        traits::DeselectSelectedWeapons();
    }
}

// The hook rather than the death callback: a board tile's own effects hear every monster's
// death only through the hook.
void TownGuard::OnMonsterDeath(Monster* /*monster*/)
{
    traits::SyncBelt();
}

} // namespace game
